#pragma once
#include "game/frame/singletons.hpp"

namespace qv {

// Sets the mixer's two exposed levels, "MixMusic" and "MixSound", from the stored volumes.
class AudioMixerManager : public MonoSingletion<AudioMixerManager> {
public:
    float scale = 80;  // dB from full level to silence

    // The level in dB for a stored volume in [0, 1]: 0 dB at 1, -scale (silence) at 0, and a
    // cosine between, flat near the top: scale * cos((1 - v) * pi / 2) - scale.
    float SmoothChange(float v) const;

    // Store the volume and set its group's level.
    void SetMusicVolume(float v);
    void SetSoundEffectVolume(float v);
    void ApplyStoredVolumes();

private:
    void Apply(const char* group, float v);
};

}  // namespace qv
