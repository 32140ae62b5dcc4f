#pragma once
#include <thread>

namespace qv {

class AudioMixerGroup;
class Engine;
class Transform;

// The music and the sky's sound: every player with its source and clips, under the persistent
// holder of the loading scene, and the interface click routed to them.
void BuildSoundPlayers(Engine& engine, Transform& holder);

// Composes every clip the players may ask for, the first menu's first, so that no frame waits
// for one; meant for a thread of its own at start-up (the clip cache is shared and thread-safe).
void MakeAllSounds();
// MakeAllSounds on a thread of its own (leaving waits for it); SoundsComposing() is true from this
// call until it has finished.
std::jthread ComposeSoundsAhead();
// On a machine of two or three cores the composing takes much of the processor: the loading screen
// waits it out, so the menu's first frames do not stall for it.
bool SoundsComposing();

// The mixer's effects bus, for every source that is not music.
AudioMixerGroup* SoundGroup(Engine& engine);

}  // namespace qv
