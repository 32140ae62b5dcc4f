#pragma once
#include <nlohmann/json.hpp>

namespace qv {

class Engine;

// The game frame in the state dump: "state" (the game state's name, null before a game manager
// exists), "paused", "pools" (stored instances by resource path), "distance" (flown this run) and
// "settings" (the player's settings as the game read them).
void AddFrameDumpSections();

}  // namespace qv
