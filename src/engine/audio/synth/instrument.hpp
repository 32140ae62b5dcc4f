#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace qv::Instrument {

// Single notes as mono samples at the clip rate, peaking at or below 1 and ending in silence.

// A plucked string (Karplus-Strong): a burst of noise ringing in a delay line one period long.
// Brightness in [0, 1]: 0 is a soft thumb, 1 a hard pick.
std::vector<float> Pluck(float hz, double seconds, float brightness = 0.5f, uint32_t seed = 1);
// A struck bell: inharmonic partials, the high ones dying first.
std::vector<float> Bell(float hz, double seconds);
// A soft sustained chord: slightly detuned saws through a low-pass, swelling in and out.
std::vector<float> Pad(std::span<const float> chordHz, double seconds, float cutoffHz = 1200);

}  // namespace qv::Instrument
