/*
 * Supplies the small pieces flows are built from: the far-away marker, the velocity a boost zone
 * passes on, and the offset of a side trail.
 */
#include "game/modes/flow/flow_parts.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

GameObject* FlowPos::FarAway() {
    GameObject* far = GameUtil::GetFarAway();
    // The far object is shared, so the marker is added just once.
    if (!far->GetComponent<FlowPos>()) far->AddComponent<FlowPos>();
    return far;
}

glm::vec3 FlowBoostZone::GetVelocity() const {
    const Transform* parent = transform().parent();
    const Rigidbody* body = parent ? parent->gameObject().GetComponent<Rigidbody>() : nullptr;
    // A zone without a parent body reports no motion.
    return body ? body->velocity : glm::vec3(0);
}

void SubFlowTail::OnEnable() { transform().SetLocalPosition({float(RndUtil::Range(5, 10)), 0, 0}); }

}  // namespace qv
