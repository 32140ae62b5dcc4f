#include "engine/audio/synth/filter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_clip.hpp"

namespace qv {

void OnePoleLowPass::SetCutoff(float cutoffHz) {
    const float nyquist = AudioClip::kSampleRate / 2.0f;
    const float fc = std::clamp(cutoffHz, 1.0f, nyquist);
    a_ = std::exp(-2 * std::numbers::pi_v<float> * fc / AudioClip::kSampleRate);
}

}  // namespace qv
