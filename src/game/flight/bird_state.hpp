#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/flight/move_state.hpp"

namespace qv {

std::string_view MoveStateName(MoveState state);

// The bird for the state dump: {x, y, z, heading, speed, moveState}. heading is the compass
// direction of the bird's up axis in degrees, 0 north and 90 east (x), in [0, 360); speed is the
// length of its body's velocity; moveState is "Normal", "ForceDash" or "Stop". Null when the scene
// has no bird.
nlohmann::json BirdStateJson();

}  // namespace qv
