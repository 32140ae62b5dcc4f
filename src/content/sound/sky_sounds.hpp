#pragma once
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/synth/clip_cache.hpp"

namespace qv::SkySounds {

// The sky's ambience and the game's short effects, synthesized at first use and shared (or their
// silences, from a cache of silences). The ambience loops without a seam; no effect comes near
// full scale, so several at once stay clean.

AudioClipPtr Rain(ClipCache& clips = ClipCache::Shared());       // filtered noise with drops
AudioClipPtr Wind(ClipCache& clips = ClipCache::Shared());       // slowly moving band-passed noise
AudioClipPtr HeavyWind(ClipCache& clips = ClipCache::Shared());  // lower, louder and gustier
AudioClipPtr Thunder(int i, ClipCache& clips = ClipCache::Shared());  // three claps: a crack and a low rumble
constexpr int kThunderClaps = 3;

AudioClipPtr Button(ClipCache& clips = ClipCache::Shared());  // the interface click
AudioClipPtr Photo(ClipCache& clips = ClipCache::Shared());   // a shutter
AudioClipPtr Heal(ClipCache& clips = ClipCache::Shared());    // a rising chime
AudioClipPtr Dash(ClipCache& clips = ClipCache::Shared());    // a whoosh
AudioClipPtr Hit(ClipCache& clips = ClipCache::Shared());     // a soft thump
AudioClipPtr Die(ClipCache& clips = ClipCache::Shared());     // a falling phrase

}  // namespace qv::SkySounds
