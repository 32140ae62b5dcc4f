#include "engine/audio/synth/noise.hpp"

namespace qv {

float WhiteNoise::Next() {
    // xorshift32: tiny, fast and the same on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_) / 2147483648.0f - 1.0f;
}

float PinkNoise::Next() {
    // Paul Kellet's filter: a sum of one-pole low-passes that approximates a -3 dB/octave slope.
    const float w = white_.Next();
    b_[0] = 0.99886f * b_[0] + w * 0.0555179f;
    b_[1] = 0.99332f * b_[1] + w * 0.0750759f;
    b_[2] = 0.96900f * b_[2] + w * 0.1538520f;
    b_[3] = 0.86650f * b_[3] + w * 0.3104856f;
    b_[4] = 0.55000f * b_[4] + w * 0.5329522f;
    b_[5] = -0.7616f * b_[5] - w * 0.0168980f;
    const float pink = b_[0] + b_[1] + b_[2] + b_[3] + b_[4] + b_[5] + b_[6] + w * 0.5362f;
    b_[6] = w * 0.115926f;
    return pink * 0.11f;  // brings the sum back to about [-1, 1]
}

}  // namespace qv
