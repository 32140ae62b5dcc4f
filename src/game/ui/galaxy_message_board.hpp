#pragma once
#include <string>

#include "game/galaxy/galaxy_message.hpp"

namespace qv {

std::string GalaxyMessageText(GalaxyMessage kind, const std::string& galaxyName);
// The galaxies' messages on the play screen's message board (registered as GalaxyMessages::show).
void ShowGalaxyMessage(GalaxyMessage kind, const std::string& galaxyName, bool replace);

}  // namespace qv
