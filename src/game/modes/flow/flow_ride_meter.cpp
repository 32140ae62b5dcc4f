/*
 * Samples once per frame whether the bird's force receiver is in a flow zone.
 */
#include "game/modes/flow/flow_ride_meter.hpp"

#include "engine/core/engine.hpp"
#include "game/flight/out_force_receiver.hpp"
#include "game/frame/game_util.hpp"

namespace qv {

void FlowRideMeter::Update() {
    GameObject* bird = GameUtil::GetPlayer();
    // Frames without a bird are left out, so they do not lower the share.
    if (!bird) return;
    ++frames;
    const auto* receiver = bird->GetComponentInChildren<OutForceReceiver>();
    if (receiver && receiver->InFlowZone()) ++framesInside;
}

}  // namespace qv
