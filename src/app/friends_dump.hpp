#pragma once
#include <nlohmann/json.hpp>

namespace qv {

// The sky's friends for the state dump, each a section of its own:
// "pylons": live pylons by light level, "0" to "4", and their "total";
// "companions": "count" (the flock register's size), "kinds" (its kinds in order), "flying"
// (companions alive in the scene) and "farthest" (the greatest distance of one from the bird);
// "spirits": live "white" and "guard" spirits, how many of them are "away" (leaving north), and
// "wispsBurst", the wisps white spirits have burst since the program started; "gathering", the
// guard spirits gathering their rings now, and since the program started "guardsTouched" (guards
// the bird set gathering) and "gemsGathered" (gems guard spirits took).
nlohmann::json PylonsDump();
nlohmann::json CompanionsDump();
nlohmann::json SpiritsDump();

}  // namespace qv
