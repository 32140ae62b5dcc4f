/*
 * Scales both channels of a frame by one gain, which keeps the stereo balance and carries over
 * between calls.
 */
#include "engine/audio/soft_limiter.hpp"

#include <algorithm>
#include <cmath>

namespace qv {

SoftLimiter::SoftLimiter(int sampleRate) : release_(1.0f - std::exp(-1.0f / (kReleaseSeconds * float(sampleRate)))) {}

void SoftLimiter::Process(std::span<float> stereo) {
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        const float peak = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
        // From a gain of 1, a peak of 1.78 wants 0.89 / 1.78 = 0.5, applied to that same frame.
        const float wanted = peak * gain_ > kCeiling ? kCeiling / peak : 1.0f;
        gain_ = wanted < gain_ ? wanted : gain_ + (wanted - gain_) * release_;
        // Rounding never carries a sample past the ceiling.
        stereo[i] = std::clamp(stereo[i] * gain_, -kCeiling, kCeiling);
        stereo[i + 1] = std::clamp(stereo[i + 1] * gain_, -kCeiling, kCeiling);
    }
}

}  // namespace qv
