#pragma once

namespace qv {

// What the game asks of the display: whether it may go to sleep (the platform applies the
// wish). One display per process.
struct Screen {
    static inline bool neverSleep = false;
};

}  // namespace qv
