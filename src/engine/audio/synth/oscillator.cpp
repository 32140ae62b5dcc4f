/*
 * Produces a waveform one sample at a time from a running phase, smoothing the jumps of square and
 * saw.
 */
#include "engine/audio/synth/oscillator.hpp"

#include <cmath>
#include <numbers>

#include "engine/audio/audio_clip.hpp"

namespace qv {

namespace {

// Smooths the jump of a discontinuous wave over the sample on either side of it.
double PolyBlep(double t, double dt) {
    // Here t is the phase and dt the phase step per sample. At t = 0 this returns -1, so the saw's
    // -1 becomes 0, midway through its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

float Oscillator::Next(float hz) {
    const double dt = std::abs(double(hz)) / AudioClip::kSampleRate;
    const double t = phase_;
    double v = 0;
    switch (wave_) {
        case Waveform::Sine: v = std::sin(2 * std::numbers::pi * t); break;
        case Waveform::Triangle: v = t < 0.5 ? 4 * t - 1 : 3 - 4 * t; break;
        case Waveform::Square:
            // The square rises at phase 0 and falls at 0.5, so each edge gets its own correction.
            v = (t < 0.5 ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(std::fmod(t + 0.5, 1.0), dt);
            break;
        case Waveform::Saw: v = 2 * t - 1 - PolyBlep(t, dt); break;
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return float(v);
}

}  // namespace qv
