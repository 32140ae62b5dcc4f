#pragma once
#include <span>

namespace qv {

// The master bus's limiter: the gain drops at once to hold any stereo frame's peak at the
// ceiling and comes back up smoothly, so a burst of effects is turned down rather than clipped
// and the mix never reaches full scale.
class SoftLimiter {
public:
    static constexpr float kCeiling = 0.89f;  // -1 dBFS
    static constexpr float kReleaseSeconds = 0.15f;

    explicit SoftLimiter(int sampleRate);

    // Limits interleaved stereo frames in place.
    void Process(std::span<float> stereo);
    float gain() const { return gain_; }

private:
    float release_;  // the share of the way back to unity gained per frame
    float gain_ = 1;
};

}  // namespace qv
