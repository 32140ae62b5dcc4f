/*
 * Synthesizes whole notes into sample buffers. Each instrument sizes its buffer from the length in
 * seconds, fills it from noise, sine partials or detuned saws, then scales the loudest sample to
 * 1. Pluck and Bell finish with a short tail fade, while Pad relies on its envelope to reach
 * silence. A length of zero or less gives an empty buffer, which the helpers accept.
 */
#include "engine/audio/synth/instrument.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/synth/envelope.hpp"
#include "engine/audio/synth/filter.hpp"
#include "engine/audio/synth/noise.hpp"
#include "engine/audio/synth/oscillator.hpp"

namespace qv::Instrument {

namespace {

constexpr double kRate = AudioClip::kSampleRate;

size_t SampleCount(double seconds) { return size_t(std::max(seconds, 0.0) * kRate); }

// A few milliseconds of fade at the end so a note cut short does not click.
void FadeTail(std::vector<float>& s) {
    const size_t n = std::min(s.size(), size_t(0.005 * kRate));
    // Counts back from the end: the last sample is multiplied by 0 and earlier ones by steadily
    // more.
    for (size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= float(i) / float(n);
}

void ScaleToPeak(std::vector<float>& s, float peak) {
    float loudest = 0;
    for (float v : s) loudest = std::max(loudest, std::abs(v));
    // Silence stays as it is; scaling it would divide by zero.
    if (loudest <= 0) return;
    const float k = peak / loudest;
    for (float& v : s) v *= k;
}

}  // namespace

std::vector<float> Pluck(float hz, double seconds, float brightness, uint32_t seed) {
    std::vector<float> out(SampleCount(seconds));
    // The delay line holds one period, so its length sets the pitch. The floor of 20 Hz bounds its
    // size, and at least two samples are needed to average neighbours.
    const size_t period = std::max<size_t>(2, size_t(std::lround(kRate / std::max(hz, 20.0f))));
    std::vector<float> line(period);
    WhiteNoise noise(seed);
    OnePoleLowPass soften(200 + std::clamp(brightness, 0.0f, 1.0f) * 12000);
    for (float& v : line) v = soften.Process(noise.Next());
    // Loss per pass so the string rings for about the note's length whatever its pitch.
    const double passes = std::max(seconds, 0.05) * kRate / double(period);
    // A level multiplied by this once per pass falls to 0.001 (-60 dB) after all the passes of the
    // note.
    const float loss = float(std::pow(0.001, 1.0 / passes));
    size_t at = 0;
    for (float& v : out) {
        const size_t next = (at + 1) % period;
        v = line[at];
        // Averaging with the neighbour wears the high frequencies down faster than the low ones,
        // as in a real string.
        line[at] = loss * 0.5f * (line[at] + line[next]);
        at = next;
    }
    ScaleToPeak(out, 1);
    FadeTail(out);
    return out;
}

std::vector<float> Bell(float hz, double seconds) {
    // Partial frequency ratios, loudness and relative ring time of a struck bell.
    struct Partial {
        float ratio, amp, ring;
    };
    static constexpr Partial kPartials[] = {{0.56f, 1.0f, 1.0f},  {0.92f, 0.67f, 0.9f}, {1.19f, 1.0f, 0.65f},
                                            {1.71f, 1.8f, 0.55f}, {2.0f, 2.67f, 0.325f}, {2.74f, 1.67f, 0.35f},
                                            {3.0f, 1.46f, 0.25f}, {3.76f, 1.33f, 0.2f},  {4.07f, 1.33f, 0.15f}};
    std::vector<float> out(SampleCount(seconds));
    for (const Partial& p : kPartials) {
        const double f = hz * p.ratio;
        // Partials at or above half the sample rate would alias to wrong pitches, so high notes
        // have fewer.
        if (f >= kRate / 2) continue;
        // For a 2 s bell the first partial has 0.5 s here and ends at e^-4, about 0.018, while the
        // last has 0.075 s and is gone early.
        const double ring = std::max(seconds, 0.05) * p.ring / 4;  // seconds per e-fold of decay
        const double w = 2 * std::numbers::pi * f / kRate;
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = double(i) / kRate;
            out[i] += float(p.amp * std::exp(-t / ring) * std::sin(w * double(i)));
        }
    }
    // A 2 ms strike instead of a step.
    const size_t strike = std::min(out.size(), size_t(0.002 * kRate));
    for (size_t i = 0; i < strike; ++i) out[i] *= float(i) / float(strike);
    ScaleToPeak(out, 1);
    FadeTail(out);
    return out;
}

std::vector<float> Pad(std::span<const float> chordHz, double seconds, float cutoffHz) {
    std::vector<float> out(SampleCount(seconds));
    if (chordHz.empty()) return out;
    static constexpr float kDetune[] = {-0.004f, 0.0f, 0.0045f};  // about ±7 cents
    for (float hz : chordHz) {
        for (size_t k = 0; k < std::size(kDetune); ++k) {
            // Starting the three saws a third of a cycle apart keeps their jumps from coinciding
            // at the first sample.
            Oscillator saw(Waveform::Saw, double(k) / 3.0);
            const float f = hz * (1 + kDetune[k]);
            for (float& v : out) v += saw.Next(f);
        }
    }
    OnePoleLowPass warm(cutoffHz);
    OnePoleLowPass warmer(cutoffHz);
    const Adsr swell{float(seconds * 0.3), float(seconds * 0.1), 0.8f, float(seconds * 0.3)};
    // Letting go at 70% of the length leaves the 30% release to end with the buffer.
    const double held = seconds - swell.release;
    for (size_t i = 0; i < out.size(); ++i) out[i] = warmer.Process(warm.Process(out[i])) * swell.Level(double(i) / kRate, held);
    ScaleToPeak(out, 1);
    return out;
}

}  // namespace qv::Instrument
