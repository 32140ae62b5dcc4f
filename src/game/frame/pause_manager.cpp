#include "game/frame/pause_manager.hpp"

#include "game/frame/time_manager.hpp"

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
    // The music and the ambient sounds pause and resume with the game once the sound managers
    // exist; resuming also brings the ambient volumes back up gradually from 0.
    if (paused) NoPause();
    else Pause();
}

}  // namespace qv
