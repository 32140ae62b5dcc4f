#pragma once
#include "game/frame/game_state.hpp"

namespace qv {

// What the game asks of its music and ambient sound. The music subsystem installs its own; until
// then the null music plays nothing.
class IMusic {
public:
    virtual ~IMusic() = default;
    virtual void PlayLogo() = 0;
    virtual void PlayMenu() = 0;
    virtual void PlayMain() = 0;
    virtual void PlayFlow() = 0;
    virtual void PlayGuard() = 0;
    // Every change of state stops the music; entering play stops the game-over music and the game
    // over starts it.
    virtual void FollowGameState(GameState state) = 0;
    // The game paused or resumed; the ambience comes back up gradually on resuming.
    virtual void Pause(bool paused) = 0;
    // The music and the ambience of a new round start again.
    virtual void ResumeRound() = 0;
    // The stored volumes and switches changed (start-up, the settings, a cleared game).
    virtual void ApplyVolumes() = 0;
    // The story's midnight start silences the sky's sound.
    virtual void StopAmbience() = 0;
    virtual void ButtonSound() = 0;
    virtual void PhotoSound() = 0;
};

class NullMusic : public IMusic {
public:
    void PlayLogo() override {}
    void PlayMenu() override {}
    void PlayMain() override {}
    void PlayFlow() override {}
    void PlayGuard() override {}
    void FollowGameState(GameState) override {}
    void Pause(bool) override {}
    void ResumeRound() override {}
    void ApplyVolumes() override {}
    void StopAmbience() override {}
    void ButtonSound() override {}
    void PhotoSound() override {}
};

// The installed music, the null one when none is.
IMusic& Music();
// Installs music (null puts the null music back); the caller keeps it alive while installed.
void InstallMusic(IMusic* music);

}  // namespace qv
