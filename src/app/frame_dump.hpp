#pragma once
#include <nlohmann/json.hpp>

namespace qv {

class Engine;

// The game frame in the state dump: "state" (the game state's name, null before a game manager
// exists), "paused", "pools" (stored instances by resource path) and "distance" (flown this run).
void AddFrameDumpSections();

}  // namespace qv
