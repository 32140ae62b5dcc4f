/*
 * Turns cut-off and centre frequencies into the coefficients the per-sample Process methods use,
 * leaving the running filter state alone.
 */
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

void BandPass::Set(float centreHz, float q) {
    const float fc = std::clamp(centreHz, 1.0f, AudioClip::kSampleRate / 6.0f);
    // At the upper clamp, a sixth of the rate, f_ is 2 * sin(pi / 6) = 1.
    f_ = 2 * std::sin(std::numbers::pi_v<float> * fc / AudioClip::kSampleRate);
    damp_ = 1 / std::max(q, 0.5f);
}

}  // namespace qv
