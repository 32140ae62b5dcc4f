#pragma once
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_voice.hpp"
#include "engine/core/component.hpp"

namespace qv {

class AudioMixer;
class AudioMixerGroup;
class AudioSystem;

// Plays a clip on its object: volume, pitch (the playback rate), loop, mute and the mixer group
// it plays into. It runs on real time, so a paused game clock does not stop the music; switching
// the object or the component off stops it.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1;  // 0 to 1
    float pitch = 1;   // 0 to 3; 2 plays twice as fast and an octave up
    bool loop = false;
    bool mute = false;
    AudioMixerGroup* group = nullptr;  // null plays straight into Master
    bool playOnAwake = true;           // plays `clip` whenever the source is switched on

    ~AudioSource() override;

    // From the start of `clip`.
    void Play();
    void Pause();
    void UnPause();
    // Stops the clip and every one-shot, and goes back to the start.
    void Stop();
    // Plays a clip once alongside whatever this source plays, with its volume and pitch.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);

    // Sounding now: false while paused.
    bool isPlaying() const;
    // Seconds into `clip`.
    double time() const;
    void SetTime(double seconds);

    void OnEnable() override;
    void OnDisable() override;

    // Called by the audio system with this frame's share of the stereo mix.
    void Mix(float* out, int frames, const AudioMixer& mixer);

private:
    friend class AudioSystem;
    bool CanPlay();

    AudioVoice voice_;
    std::vector<AudioVoice> oneShots_;
    bool playing_ = false;
    bool paused_ = false;
    AudioSystem* system_ = nullptr;  // set while registered with it
};

}  // namespace qv
