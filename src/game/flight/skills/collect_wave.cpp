/*
 * Grows a ring from scale 0 to MaxSize while blending its colour, and recycles it when the spread
 * time is over. Awake saves the starting colour, OnEnable resets a reused wave, and FixedUpdate
 * works out the fraction that SpreadRing applies. SetRange changes size and duration together, so
 * the speed holds.
 */
#include "game/flight/skills/collect_wave.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "game/frame/constant.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

void SpreadRing(Transform& t, LineRenderer* line, float f, float maxSize, const glm::vec4& from, const glm::vec4& to) {
    t.SetLocalScale(glm::vec3(f * maxSize));
    if (line) line->material().SetColor(from + (to - from) * f);
}

void CollectWave::Awake() {
    // Read once, before the first spread changes the material, so later uses start from the same
    // colour.
    if (auto* line = gameObject().GetComponentInChildren<LineRenderer>(true)) initColor = line->material().color();
}

void CollectWave::OnEnable() {
    line_ = gameObject().GetComponentInChildren<LineRenderer>(true);
    WithStiff(false);
    transform().SetLocalScale(glm::vec3(0));
    startTime = Time::Get().time;
    // Only a negative time is replaced, so one set earlier by SetRange stays; at 150 units a
    // second, a size of 30 takes 0.2 s.
    if (SpreadTime < 0) SpreadTime = float(MaxSize) / Constant::waveSpeed;
}

void CollectWave::FixedUpdate() {
    const double elapsed = Time::Get().time - startTime;
    // A spread time of 0 counts as complete, which avoids the division.
    const float f = SpreadTime > 0 ? std::clamp(float(elapsed / SpreadTime), 0.0f, 1.0f) : 1.0f;
    SpreadRing(transform(), line_, f, float(MaxSize), initColor, endColor);
    if (elapsed >= SpreadTime) RootRecycleSelf();
}

void CollectWave::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag(TagConstant::RiddleCube)) AsyncRecycleSelf();
}

void CollectWave::SetRange(int max) {
    MaxSize = max;
    SpreadTime = float(max) / Constant::waveSpeed;
}

float CollectWave::GetRatio() const {
    // Taken from the current scale, not the clock: 7.5 of 30 gives 0.75.
    return MaxSize > 0 ? 1 - transform().localScale().x / float(MaxSize) : 0;
}

bool CollectWave::IsStiff() const {
    const GameObject* look = stiffW.Get();
    return look && look->activeSelf();
}

void CollectWave::WithStiff(bool b) {
    if (GameObject* look = stiffW.Get()) look->SetActive(b);
}

}  // namespace qv
