/*
 * Steps a voice through its clip at a fractional position, adding interpolated samples to a stereo
 * block or just advancing by the same amount.
 */
#include "engine/audio/audio_voice.hpp"

#include <cmath>

namespace qv {

bool AudioVoice::Mix(float* out, int frames, double rate, float gain, bool loop) {
    if (!clip || clip->frames() == 0) return false;
    const std::vector<float>& s = clip->samples;
    const double n = double(clip->frames());
    if (!out || gain == 0.0f || s.empty()) {
        position += rate * frames;
        if (position < n) return true;
        if (!loop) return false;
        position = std::fmod(position, n);
        return true;
    }
    for (int i = 0; i < frames; ++i) {
        const size_t i0 = size_t(position);
        const float frac = float(position - double(i0));
        const float a = s[i0];
        // Position 2.25 blends three quarters of sample 2 with a quarter of sample 3; after the
        // last sample a loop blends toward its first, otherwise toward zero.
        const float b = i0 + 1 < s.size() ? s[i0 + 1] : (loop ? s[0] : 0.0f);
        const float v = (a + (b - a) * frac) * gain;
        out[2 * i] += v;
        out[2 * i + 1] += v;
        position += rate;
        if (position >= n) {
            if (!loop) return false;
            position = std::fmod(position, n);
        }
    }
    return true;
}

}  // namespace qv
