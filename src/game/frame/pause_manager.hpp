#pragma once

#include "game/frame/singletons.hpp"

namespace qv {

// Pausing through the time scale; the touch controls ignore input while paused.
class PauseManager : public MonoSingletion<PauseManager> {
public:
    bool paused = false;

    void Pause();
    // Resumes with the time-scale ramp.
    void NoPause();
    // Resumes at full speed at once.
    void NoPauseForce();
    // The pause button: pause or resume, music and ambient sound with it.
    void Taggle();
    bool GetPaused() const { return paused; }
};

}  // namespace qv
