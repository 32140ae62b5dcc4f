/*
 * Plays two collecting sounds with a randomly stepped pitch, the wave's being quieter when calls
 * follow closely.
 */
#include "game/creatures/collect_wave_sounds.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

namespace {
constexpr float kWavePitchStep = 0.03f;  // times 0 to 3
constexpr float kGemPitchStep = 0.1f;    // times -1 to 1
}  // namespace

AudioSource* CollectWaveSoundController::Source() {
    if (!source_) source_ = GetComponent<AudioSource>();
    return source_.Get();
}

void CollectWaveSoundController::Play(float volume) {
    const double now = Time::Get().time;
    AudioSource* source = Source();
    if (source) {
        // The gap is measured from the last call, quiet or not, so a run of calls 0.07 s apart
        // stays quiet after its first.
        source->volume = now - lastPlay_ < burstWindow ? volume * burstVolume : volume;
        source->pitch = 1 + kWavePitchStep * float(RndUtil::Range(0, 4));
        source->Play();
    }
    lastPlay_ = now;
}

void CollectWave4GemSound::OnEnable() {
    if (auto* source = GetComponent<AudioSource>()) {
        // Gives a pitch of 0.9, 1 or 1.1.
        source->pitch = 1 + kGemPitchStep * float(RndUtil::Range(-1, 2));
        source->Play();
    }
}

}  // namespace qv
