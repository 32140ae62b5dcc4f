/*
 * Pauses and resumes play by setting the time scale to 0 or 1, keeping the paused flag in step.
 */
#include "game/frame/pause_manager.hpp"

#include "game/frame/time_manager.hpp"
#include "game/sky/sky_sound.hpp"

namespace qv {

void PauseManager::Pause() {
    TimeManager::Instance().SetTimeScale(0);
    paused = true;
}

void PauseManager::NoPause() {
    TimeManager::Instance().SetTimeScale(1);
    paused = false;
}

void PauseManager::NoPauseForce() {
    TimeManager::Instance().SetTimeScaleForce(1);
    paused = false;
}

void PauseManager::Taggle() {
    if (paused) NoPause();
    else Pause();
    // The flag has already flipped here, so the sound gets the new state.
    SkySound::Pause(paused);
}

}  // namespace qv
