#include "game/flight/skills/red_elf_wave.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/render/line_renderer.hpp"
#include "game/flight/skills/collect_wave.hpp"

namespace qv {

// The colour is read once: a reused wave's material has faded to the end colour.
void RedElfWave::Awake() {
    if (auto* line = gameObject().GetComponentInChildren<LineRenderer>(true)) initColor = line->material().color();
}

void RedElfWave::OnEnable() {
    line_ = gameObject().GetComponentInChildren<LineRenderer>(true);
    transform().SetLocalScale(glm::vec3(0));
    startTime = Time::Get().time;
    SpreadTime = 1;
}

void RedElfWave::Update() {
    const double elapsed = Time::Get().time - startTime;
    SpreadRing(transform(), line_, std::clamp(float(elapsed / SpreadTime), 0.0f, 1.0f), float(MaxSize),
               initColor, endColor);
    if (elapsed >= SpreadTime) RootRecycleSelf();
}

}  // namespace qv
