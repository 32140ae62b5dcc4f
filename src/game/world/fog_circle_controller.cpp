/*
 * Runs a fog ring's timed life. Init must come before StartPop, which takes its scale from
 * PopSize; Update then counts up to lifeTime and recycles the ring.
 */
#include "game/world/fog_circle_controller.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "game/frame/recycling_helpers.hpp"

namespace qv {

void FogCircleController::Init(int size, float life, glm::vec3 position, GameObject* target) {
    PopSize = size;
    lifeTime = life;
    transform().SetPosition(position);
    if (auto* follower = GetComponent<TargetPos>()) follower->SetTarget(target);
}

void FogCircleController::StartPop() {
    // Both ends are equal, so the interpolation in Update holds the size steady.
    startScale = endScale = glm::vec3(float(PopSize));
    elapsed = 0;
    running = true;
    transform().SetLocalScale(startScale);
}

void FogCircleController::Update() {
    if (!running) return;
    elapsed += float(gameObject().engine().time().deltaTime);
    // A life of zero or less skips the division and ends at the first running update.
    const float f = lifeTime > 0 ? std::min(elapsed / lifeTime, 1.0f) : 1.0f;
    transform().SetLocalScale(startScale + (endScale - startScale) * f);
    if (elapsed >= lifeTime) RootRecycleSelf();
}

void FogCircleController::CleanSelf() {
    elapsed = 0;
    // A reused ring stays idle until the next StartPop.
    running = false;
}

}  // namespace qv
