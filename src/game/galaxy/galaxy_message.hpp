#pragma once
#include <string>

namespace qv {

// The on-screen messages of galaxies: met (or shown) and solved, each a text followed by a space
// and the galaxy's name. The interface, above this folder, puts them on its message board and
// registers how; without it a message is dropped.
enum class GalaxyMessage { Meet, Solved };

struct GalaxyMessages {
    // replace: the board's messages give way to this one.
    using Show = void (*)(GalaxyMessage kind, const std::string& galaxyName, bool replace);
    static inline Show show = nullptr;
};

// Queued on the message board, when the scene has one.
inline void QueueGalaxyMessage(GalaxyMessage kind, const std::string& galaxyName) {
    if (GalaxyMessages::show) GalaxyMessages::show(kind, galaxyName, false);
}
// The board's messages replaced by this one.
inline void ReplaceByGalaxyMessage(GalaxyMessage kind, const std::string& galaxyName) {
    if (GalaxyMessages::show) GalaxyMessages::show(kind, galaxyName, true);
}

}  // namespace qv
