#pragma once
#include <nlohmann/json.hpp>

namespace qv {

// The "galaxy" section of the state dump: the galaxy on screen in Galaxy mode (name, star count,
// riddles with their kind, crystals, lit count, solved flag, links and scrambling crystals),
// the near flag, the galaxies placed ahead by the spawner of Journey and Flow, and the met and
// solved lists.
nlohmann::json GalaxyDump();

// The script's debug event "riddle_touch" with "riddle" (its number in the galaxy) and
// "crystal" (its number in the riddle): the crystal touched as a tap on it would touch it.
// "highway_visit" with "highway" (its number among the galaxy's highways, by key; 0 when left
// out): the bird carried to the middle of that highway.
void RegisterGalaxyDebugEvents();

}  // namespace qv
