#include "game/modes/flow/flow_parts.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/frame/count_down_effects.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/modes/flow/flow_move.hpp"

namespace qv {

GameObject* FlowPos::FarAway() {
    GameObject* far = GameUtil::GetFarAway();
    if (!far->GetComponent<FlowPos>()) far->AddComponent<FlowPos>();
    return far;
}

glm::vec3 FlowBoostZone::GetVelocity() const {
    const Transform* parent = transform().parent();
    const Rigidbody* body = parent ? parent->gameObject().GetComponent<Rigidbody>() : nullptr;
    return body ? body->velocity : glm::vec3(0);
}

void FlowTailTrail::ResetTrails() {
    gameObject().ForEachComponentInChildren<TrailRenderer>([](TrailRenderer* trail) { trail->Clear(); }, true);
}

void FlowTailTrail::OnEnable() {
    ResetTrails();
    gen.Reset();
    if (auto* life = gameObject().GetComponent<FlowCountDown>()) life->StartCountDown();
}

void FlowTailTrail::Update() {
    auto* life = gameObject().GetComponent<FlowCountDown>();
    auto* move = gameObject().GetComponent<FlowTailMove>();
    if (life && move) move->SetSpeedRatio(life->DieRate());
}

void SubFlowTail::OnEnable() { transform().SetLocalPosition({float(RndUtil::Range(5, 10)), 0, 0}); }

}  // namespace qv
