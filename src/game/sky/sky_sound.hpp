#pragma once
#include "game/frame/game_state.hpp"

namespace qv {

// What the rest of the game asks of the music and the sky's sound, in one place. Each call goes
// to the sound managers of the persistent holder and does nothing in a scene built without them.
namespace SkySound {

void PlayEntryMusic();
void PlayMainMusic();
void PlayZenMusic();
void PlayGuardMusic();
void PlayLogo();
// Every change of state stops the music; entering play stops the game-over music, and the game
// over starts it.
void FollowGameState(GameState state);
// The pause panel: the music and the ambience pause under the pause music; on resume they come
// back up from silence.
void Pause(bool paused);
// A round starts: the music and the ambience play on.
void Resume();
void StopAmbience();
// The stored music and sound volumes to the mixer.
void ApplyStoredVolumes();
// The same at start-up, and the volume sliders to the stored volumes.
void RefreshSoundVolume();
void ButtonSound();
void PhotoSound();

}  // namespace SkySound

}  // namespace qv
