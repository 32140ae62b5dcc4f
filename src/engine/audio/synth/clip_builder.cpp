/*
 * Sums sounds into a buffer sized once by the constructor, so overlaps may exceed full scale until
 * Build rescales them. Build moves the samples out, so it comes last.
 */
#include "engine/audio/synth/clip_builder.hpp"

#include <algorithm>
#include <cmath>

namespace qv {

ClipBuilder::ClipBuilder(double seconds) : samples_(AudioClip::FramesIn(seconds)) {}

void ClipBuilder::Add(double at, std::span<const float> sound, float gain, bool wrap) {
    if (samples_.empty()) return;
    const size_t n = samples_.size();
    const size_t start = size_t(std::max(at, 0.0) * AudioClip::kSampleRate);
    for (size_t i = 0; i < sound.size(); ++i) {
        size_t j = start + i;
        if (j >= n) {
            if (!wrap) break;
            // In a clip of 100 samples, index 105 lands on 5; the modulo also handles a sound
            // longer than the clip.
            j %= n;
        }
        samples_[j] += sound[i] * gain;
    }
}

AudioClip ClipBuilder::Build(std::string name, float peak) && {
    float loudest = 0;
    for (float v : samples_) loudest = std::max(loudest, std::abs(v));
    if (loudest > 0) {
        const float k = peak / loudest;
        for (float& v : samples_) v *= k;
    }
    return AudioClip{std::move(name), std::move(samples_)};
}

}  // namespace qv
