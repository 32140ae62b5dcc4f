#pragma once

namespace qv {

enum class Waveform { Sine, Triangle, Square, Saw };

// A periodic tone whose frequency may change every sample (sweeps, vibrato) without clicks.
// Square and saw are band-limited (PolyBLEP), so high notes do not alias into noise.
class Oscillator {
public:
    explicit Oscillator(Waveform wave, double phase = 0) : wave_(wave), phase_(phase) {}

    // The next sample in [-1, 1] at `hz`.
    float Next(float hz);

private:
    Waveform wave_;
    double phase_;  // in cycles, [0, 1)
};

}  // namespace qv
