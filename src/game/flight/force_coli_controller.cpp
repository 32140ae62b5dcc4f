#include "game/flight/force_coli_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

void ForceColiController::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(TagConstant::Player) || !collision.rigidbody) return;
    // Centred on the bird itself an explosion has no direction to push in (and a 1-unit radius
    // barely reaches past the bird's own surface): push from where the two met, at full strength.
    collision.rigidbody->AddExplosionForce(kForce, collision.point, 0);
}

}  // namespace qv
