#pragma once
#include <string>

namespace qv {

// The on-screen messages of galaxies: met (or shown) and solved, each a text followed by a space
// and the galaxy's name.
enum class GalaxyMessage { Meet, Solved };

std::string GalaxyMessageText(GalaxyMessage kind, const std::string& galaxyName);
// Queued on the message board, when the scene has one.
void QueueGalaxyMessage(GalaxyMessage kind, const std::string& galaxyName);
// The board's messages replaced by this one.
void ReplaceByGalaxyMessage(GalaxyMessage kind, const std::string& galaxyName);

}  // namespace qv
