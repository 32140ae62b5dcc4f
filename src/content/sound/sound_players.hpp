#pragma once
#include <thread>

namespace qv {

class AudioMixerGroup;
class ClipCache;
class Engine;
class Transform;

// The music and the sky's sound: every player with its source and clips, under the persistent
// holder of the loading scene, and the interface click routed to them.
void BuildSoundPlayers(Engine& engine, Transform& holder);

// Composes every clip the players may ask for on a thread of its own, the first menu's first, so
// that no frame waits for one (the clip cache is shared and thread-safe). Leaving the thread's
// scope waits for what is under way. SoundsComposing() is true from the call until it has finished.
std::jthread ComposeSoundsAhead();
// On a machine of two or three cores the composing takes much of the processor: the loading screen
// waits it out, so the menu's first frames do not stall for it.
bool SoundsComposing();
// ComposeSoundsAhead when someone hears the engine's sound; nothing otherwise.
std::jthread ComposeAhead(Engine& engine);

// Where the engine's clips come from: composed when someone hears its sound, else silences. Asked
// when a clip is wanted, so the device is set before anything that keeps a clip is built.
ClipCache& ClipsOf(Engine& engine);

// The mixer's effects bus, for every source that is not music.
AudioMixerGroup* SoundGroup(Engine& engine);

}  // namespace qv
