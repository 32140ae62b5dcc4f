#pragma once
#include "engine/audio/audio_clip.hpp"

namespace qv::MusicTracks {

// The game's music, composed with the synthesizer the first time each piece is asked for and
// shared from then on. The tracks loop without a seam and run a minute or more before repeating.

// Warm and open, for the menu (0 and 1).
AudioClipPtr Menu(int i);
// A steady pulse with a hint of tension, for Journey (0 and 1).
AudioClipPtr Journey(int i);
// Airy and without percussion, for Flow, Galaxy and Guard (0 and 1).
AudioClipPtr Flow(int i);
// The start-up sting over the logo, played once.
AudioClipPtr Logo();
// Soft and still while the game is paused (loops).
AudioClipPtr Pause();
// Slow and low after the bird's death (loops).
AudioClipPtr GameOver();

}  // namespace qv::MusicTracks
