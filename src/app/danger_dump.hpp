#pragma once
#include <nlohmann/json.hpp>

namespace qv {

// The bird's health and energy and the wisps alive, for the state dump: "wisps" always (live
// wisps by strength, "1" to "3", and their "total"); "health", "healthDot", "maxHealth",
// "enegy", "enegyDot" and "maxEnegy" while the scene has a mortal bird.
nlohmann::json DangerDump();

}  // namespace qv
