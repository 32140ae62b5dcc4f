#pragma once

namespace qv {

// The display, as the game sees it: its size in pixels (kept current by the platform) and whether
// it may go to sleep (the platform applies the wish). One display per process.
struct Screen {
    static inline int width = 0;
    static inline int height = 0;
    static inline bool neverSleep = false;
};

}  // namespace qv
