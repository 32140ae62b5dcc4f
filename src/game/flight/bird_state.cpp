/*
 * Reads the player's bird into a JSON snapshot and names its move state, changing nothing in the
 * game.
 */
#include "game/flight/bird_state.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/flight/move_state_context.hpp"
#include "game/frame/game_util.hpp"

namespace qv {

std::string_view MoveStateName(MoveState state) {
    switch (state) {
        case MoveState::Normal: return "Normal";
        case MoveState::ForceDash: return "ForceDash";
        case MoveState::Stop: return "Stop";
    }
    return "Unknown";
}

nlohmann::json BirdStateJson() {
    const GameObject* bird = GameUtil::GetPlayer();
    if (!bird) return nullptr;
    const glm::vec3 at = bird->transform().position();
    const glm::vec3 up = bird->transform().up();
    // With x as the first argument the angle runs clockwise from north: an up axis of (1, 0) gives
    // 90, and (-1, 0) gives -90, which becomes 270.
    double heading = std::atan2(double(up.x), double(up.y)) * 180.0 / std::numbers::pi;
    if (heading < 0) heading += 360;
    // A tiny negative angle plus 360 can round to exactly 360, which has to read as 0.
    if (heading >= 360) heading -= 360;
    const Rigidbody* body = bird->GetComponent<Rigidbody>();
    const MoveStateContext* context = bird->GetComponent<MoveStateContext>();
    // A bird without a body reports speed 0, and one without a context a null moveState.
    return {
        {"x", at.x},
        {"y", at.y},
        {"z", at.z},
        {"heading", heading},
        {"speed", body ? glm::length(body->velocity) : 0.0f},
        {"moveState", context ? nlohmann::json(MoveStateName(context->currState)) : nlohmann::json(nullptr)},
    };
}

}  // namespace qv
