#pragma once
#include "game/frame/music.hpp"

namespace qv {

// The game's music and the sky's sound behind the music seam. Each call goes to the sound
// managers of the persistent holder and does nothing in a scene built without them.
class SkySound final : public IMusic {
public:
    void PlayLogo() override;
    void PlayMenu() override;
    void PlayMain() override;
    void PlayFlow() override;
    void PlayGuard() override;
    void FollowGameState(GameState state) override;
    // The pause panel: the music and the ambience pause under the pause music; on resume they
    // come back up from silence.
    void Pause(bool paused) override;
    void ResumeRound() override;
    void ApplyVolumes() override;
    void StopAmbience() override;
    void ButtonSound() override;
    void PhotoSound() override;
};

}  // namespace qv
