#pragma once
#include <cstdint>

namespace qv {

// Flat-spectrum noise in [-1, 1]; the same seed gives the same hiss everywhere.
class WhiteNoise {
public:
    explicit WhiteNoise(uint32_t seed = 1) : state_(seed ? seed : 1) {}
    float Next();

private:
    uint32_t state_;
};

// Noise falling 3 dB per octave, softer than white: rain, wind, surf.
class PinkNoise {
public:
    explicit PinkNoise(uint32_t seed = 1) : white_(seed) {}
    float Next();

private:
    WhiteNoise white_;
    float b_[7] = {};
};

}  // namespace qv
