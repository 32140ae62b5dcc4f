#pragma once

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
    // The round ended: its music stops (the game-over music follows).
    virtual void StopRound() = 0;
    // The game paused or resumed; the ambience comes back up gradually on resuming.
    virtual void Pause(bool paused) = 0;
    // The music and the ambience of a new round start again.
    virtual void ResumeRound() = 0;
    // The stored volumes and switches changed (start-up, the settings, a cleared game).
    virtual void ApplyVolumes() = 0;
    // The sky's ambient sound stops (the story's silent night).
    virtual void StopAmbience() = 0;
};

class NullMusic : public IMusic {
public:
    void PlayLogo() override {}
    void PlayMenu() override {}
    void PlayMain() override {}
    void PlayFlow() override {}
    void PlayGuard() override {}
    void StopRound() override {}
    void Pause(bool) override {}
    void ResumeRound() override {}
    void ApplyVolumes() override {}
    void StopAmbience() override {}
};

// The installed music, the null one when none is.
IMusic& Music();
// Installs music (null puts the null music back); the caller keeps it alive while installed.
void InstallMusic(IMusic* music);

}  // namespace qv
