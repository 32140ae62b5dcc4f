/*
 * Recycles the crystal on a solid contact or a trigger touch with an accepted tag. The wave's tag
 * is accepted by the trigger path alone, so a solid contact with it changes nothing.
 */
#include "game/creatures/crystal_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

void CrystalController::OnCollisionEnter(const Collision& collision) {
    const GameObject* other = collision.gameObject;
    if (other && (other->CompareTag(TagConstant::Player) || other->CompareTag(TagConstant::SmallBird)))
        RootRecycleSelf();
}

void CrystalController::OnTriggerEnter(Collider& other) {
    const GameObject& o = other.gameObject();
    if (o.CompareTag(TagConstant::Player) || o.CompareTag(TagConstant::SmallBird) ||
        o.CompareTag(TagConstant::CollectWave4Bird5)) {
        RootRecycleSelf();
    }
}

}  // namespace qv
