#pragma once

namespace qv {

class AudioMixerGroup;
class Engine;
class Transform;

// The music and the sky's sound: every player with its source and clips, under the persistent
// holder of the loading scene, and the interface click routed to them.
void BuildSoundPlayers(Engine& engine, Transform& holder);

// The mixer's effects bus, for every source that is not music.
AudioMixerGroup* SoundGroup(Engine& engine);

}  // namespace qv
