#pragma once
#include "engine/audio/audio_clip.hpp"

namespace qv::SkySounds {

// The sky's ambience and the game's short effects, synthesized at first use and shared. The
// ambience loops without a seam; no effect comes near full scale, so several at once stay clean.

AudioClipPtr Rain();       // filtered noise with drops
AudioClipPtr Wind();       // slowly moving band-passed noise
AudioClipPtr HeavyWind();  // lower, louder and gustier
AudioClipPtr Thunder(int i);  // three claps: a crack and a low rumble
constexpr int kThunderClaps = 3;

AudioClipPtr Button();  // the interface click
AudioClipPtr Photo();   // a shutter
AudioClipPtr Heal();    // a rising chime
AudioClipPtr Dash();    // a whoosh
AudioClipPtr Hit();     // a soft thump
AudioClipPtr Die();     // a falling phrase

}  // namespace qv::SkySounds
