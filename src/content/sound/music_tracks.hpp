#pragma once
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/synth/clip_cache.hpp"

namespace qv::MusicTracks {

// The game's music, composed with the synthesizer the first time each piece is asked for and
// shared from then on (or its silences, from a cache of silences). The tracks loop without a seam and run a minute or more before repeating.

// Warm and open, for the menu (0 and 1).
AudioClipPtr Menu(int i, ClipCache& clips = ClipCache::Shared());
// A steady pulse with a hint of tension, for Journey (0 and 1).
AudioClipPtr Journey(int i, ClipCache& clips = ClipCache::Shared());
// Airy and without percussion, for Flow, Galaxy and Guard (0 and 1).
AudioClipPtr Flow(int i, ClipCache& clips = ClipCache::Shared());
// The start-up sting over the logo, played once.
AudioClipPtr Logo(ClipCache& clips = ClipCache::Shared());
// Soft and still while the game is paused (loops).
AudioClipPtr Pause(ClipCache& clips = ClipCache::Shared());
// Slow and low after the bird's death (loops).
AudioClipPtr GameOver(ClipCache& clips = ClipCache::Shared());

}  // namespace qv::MusicTracks
