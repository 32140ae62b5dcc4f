/*
 * Plays one main clip and any number of overlapping one-shots, each as a voice with its own
 * position. The first play registers the source with the audio system, which then calls Mix for
 * each block of frames; disabling or destroying the source takes it off that list. One pause flag
 * holds the main clip and the one-shots together.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"

namespace qv {

AudioSource::~AudioSource() {
    if (system_) system_->Unregister(*this);
}

bool AudioSource::CanPlay() {
    if (!isActiveAndEnabled()) {
        Log::Warning("cannot play a disabled audio source on \"" + gameObject().name() + "\"");
        return false;
    }
    if (!system_) {
        system_ = &AudioSystem::Of(gameObject().engine());
        system_->Register(*this);
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    voice_ = AudioVoice{clip, 0, 1};
    playing_ = clip != nullptr;
    paused_ = false;
}

void AudioSource::Pause() {
    // An idle source is not paused, as the flag would hold back a later one-shot: PlayOneShot does
    // not clear it.
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    voice_.position = 0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!oneShot || !CanPlay()) return;
    oneShots_.push_back(AudioVoice{std::move(oneShot), 0, std::max(volumeScale, 0.0f)});
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

double AudioSource::time() const { return voice_.position / AudioClip::kSampleRate; }

void AudioSource::SetTime(double seconds) {
    const double length = clip ? double(clip->frames()) : 0.0;
    // Stops at the last sample, so the position stays a valid index: 2 s into a clip of 44100
    // frames gives 44099, not 88200.
    voice_.position = std::clamp(seconds * AudioClip::kSampleRate, 0.0, std::max(length - 1, 0.0));
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (system_) system_->Unregister(*this);
    // Cleared so that the next play registers the source again.
    system_ = nullptr;
}

void AudioSource::Mix(float* out, int frames, const AudioMixer& mixer) {
    if (paused_) return;
    const float gain = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * mixer.GainOf(group);
    // NaN would pass through the clamp and spoil the voice's position, so it counts as normal
    // speed.
    const double rate = std::isnan(pitch) ? 1.0 : std::clamp(double(pitch), 0.0, 3.0);
    if (playing_) {
        // A new clip set while playing ends the old one, as it would on a sound card's voice.
        if (voice_.clip != clip || !voice_.Mix(out, frames, rate, gain, loop)) {
            playing_ = false;
            voice_.position = 0;
        }
    }
    std::erase_if(oneShots_, [&](AudioVoice& v) { return !v.Mix(out, frames, rate, gain * v.volumeScale, false); });
}

}  // namespace qv
