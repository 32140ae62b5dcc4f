#pragma once
#include <nlohmann/json.hpp>

namespace qv {

// The story for the state dump, null outside the Story scene: "stage" (the stage object on, -1
// when none), "pendingStep" (the dawn's requested step, -1 when none), "hour" and "clockHeld"
// (the sky's), "skyAsked" (what the dawn asked of the sky, in order), "sealOn", "pylonLight" (the
// story pylon's light, -1 without one), "gateSplit" (the gate has split), "road1Open" and "ended"
// (the bird reached the last road's end).
nlohmann::json StoryDump();

}  // namespace qv
