/*
 * Sets the scale at each enabling, then adds up the time of the fixed steps and recycles the
 * object once the sum exceeds lifeTime.
 */
#include "game/flight/shield_controller.hpp"

#include "engine/core/engine.hpp"

namespace qv {

void ShieldController::OnEnable() { transform().SetLocalScale(glm::vec3(shieldScale)); }

void ShieldController::FixedUpdate() {
    existTime += float(gameObject().engine().time().deltaTime);
    if (existTime > lifeTime) RootRecycleSelf();
}

}  // namespace qv
