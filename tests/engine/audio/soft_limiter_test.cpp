/*
 * Feeds sines of various loudness through the limiter and checks that the output stays under the
 * ceiling, that quiet sound comes through unchanged and that the gain recovers. Process works in
 * place on interleaved stereo and carries its gain from one buffer to the next, so the order of
 * the buffers within a test matters.
 */
#include "engine/audio/soft_limiter.hpp"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace qv {
namespace {

constexpr int kRate = 44100;

// Interleaved stereo: a 440 Hz sine of the given amplitude for the given seconds.
std::vector<float> Sine(float amplitude, float seconds) {
    std::vector<float> s(size_t(seconds * kRate) * 2);
    for (size_t i = 0; i < s.size() / 2; ++i) {
        s[2 * i] = s[2 * i + 1] = amplitude * std::sin(2 * 3.14159265f * 440 * float(i) / kRate);
    }
    return s;
}

float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

TEST(SoftLimiter, NeverReachesFullScaleHoweverLoud) {
    SoftLimiter limiter(kRate);
    // One limiter takes all three, so the later bursts meet a gain that has already been lowered.
    for (float amplitude : {1.0f, 3.0f, 40.0f}) {
        std::vector<float> burst = Sine(amplitude, 0.2f);
        limiter.Process(burst);
        EXPECT_LE(Peak(burst), SoftLimiter::kCeiling) << "amplitude " << amplitude;
    }
}

TEST(SoftLimiter, LeavesAQuietMixAloneAndRecoversAfterABurst) {
    SoftLimiter limiter(kRate);
    std::vector<float> quiet = Sine(0.5f, 0.1f);
    const std::vector<float> original = quiet;
    limiter.Process(quiet);
    // Equal to the last bit: below the ceiling the gain has to be exactly 1.
    EXPECT_EQ(quiet, original);

    std::vector<float> burst = Sine(4, 0.1f);
    limiter.Process(burst);
    // An amplitude of 4 at a gain of 0.25 would just reach full scale, so the gain has to be lower
    // still.
    EXPECT_LT(limiter.gain(), 0.25f);
    std::vector<float> after = Sine(0.5f, 1.0f);
    limiter.Process(after);
    EXPECT_GT(limiter.gain(), 0.99f) << "back to unity within a second";
}

}  // namespace
}  // namespace qv
