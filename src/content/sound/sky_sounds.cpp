/*
 * Synthesizes the weather ambience and the short effects from noise, filters, oscillators and
 * instruments. Each function gives the clip cache a name, a length in seconds, a peak level and a
 * callback that fills the builder. Rain and the two winds go through Loop, which writes the
 * samples itself and hides the join; the others lay buffers from Made or an instrument at chosen
 * times with Add. Filters and generators carry state from sample to sample, so the sample
 * functions must run once per sample, in time order.
 */
#include "content/sound/sky_sounds.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/synth/clip_builder.hpp"
#include "engine/audio/synth/clip_cache.hpp"
#include "engine/audio/synth/filter.hpp"
#include "engine/audio/synth/instrument.hpp"
#include "engine/audio/synth/noise.hpp"
#include "engine/audio/synth/note.hpp"
#include "engine/audio/synth/oscillator.hpp"

namespace qv::SkySounds {

namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTwoPi = 2 * std::numbers::pi;

// A loop of `seconds` from a running sound: a little more is made and its end is faded into
// the start, so the sample after the last one is the one that would have followed.
AudioClipPtr Loop(ClipCache& clips, const std::string& name, float peak, double seconds,
                  const std::function<float(double t)>& next) {
    return clips.Compose(name, seconds, peak, [&](ClipBuilder& b) {
        std::vector<float>& out = b.samples();
        // The fold is written over the start of the clip, so a loop must last at least half a
        // second. `next` runs on through all n + fold samples without a restart, which is what
        // makes made[n] follow made[n - 1].
        const size_t n = out.size(), fold = size_t(0.5 * kRate);
        std::vector<float> made(n + fold);
        for (size_t i = 0; i < made.size(); ++i) made[i] = next(double(i) / kRate);
        for (size_t i = 0; i < n; ++i) out[i] = made[i];
        for (size_t i = 0; i < fold; ++i) {
            const float w = float(i) / float(fold);
            // At i = 0 the weight is 0, so out[0] is made[n], which continues the clip's last
            // sample, made[n - 1]. Halfway through the fold both takes count half, and after it
            // the clip is the plain run.
            out[i] = made[i] * w + made[n + i] * (1 - w);
        }
    });
}

std::vector<float> Made(double seconds, const std::function<float(double t)>& next) {
    std::vector<float> s(size_t(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = next(double(i) / kRate);
    return s;
}

}  // namespace

AudioClipPtr Rain(ClipCache& clips) {
    PinkNoise hiss(3);
    OnePoleHighPass thin(500);
    OnePoleLowPass soft(6500);
    WhiteNoise chance(4);
    // Drops: a short high ping now and then, each with its own pitch and loudness.
    double dropAt = 0, dropHz = 3000, dropGain = 0;
    Oscillator ping(Waveform::Sine);
    return Loop(clips, "rain", 0.14f, 8.0, [&](double t) {
        float v = soft.Process(thin.Process(hiss.Next())) * 0.6f;
        if (chance.Next() > 0.9989f) {
            dropAt = t;
            // Halving and adding 0.5 maps noise in -1..1 to 0..1, giving 2200 to 4800 Hz and a
            // gain of 0.15 to 0.4. There is one set of drop values, so a new drop cuts short one
            // still sounding.
            dropHz = 2200 + 2600 * (chance.Next() * 0.5 + 0.5);
            dropGain = 0.15f + 0.25f * (chance.Next() * 0.5f + 0.5f);
        }
        const double since = t - dropAt;
        // After 30 ms the gain has decayed to about 2% and the pitch has slid down 18%, so the
        // drop can stop without a click.
        if (dropGain > 0 && since < 0.03) {
            v += float(dropGain * std::exp(-since / 0.008)) * ping.Next(float(dropHz * (1 - since * 6)));
        }
        return v;
    });
}

AudioClipPtr Wind(ClipCache& clips) {
    WhiteNoise air(5);
    BandPass band(500, 3);
    constexpr double kLength = 10;
    return Loop(clips, "wind", 0.12f, kLength, [&](double t) {
        // Every movement turns a whole number of times in the loop, so the loop carries on it.
        const double p = kTwoPi * t / kLength;
        // The centre stays within 90 to 750 Hz. With whole factors on p, filter and swell stand at
        // 10 s where they stood at 0, so the two takes Loop blends match in tone; a factor of 1.5
        // would break that.
        band.Set(float(420 + 220 * std::sin(p) + 110 * std::sin(3 * p + 1)), 3);
        const float swell = float(0.6 + 0.4 * std::sin(2 * p + 0.5));
        return band.Process(air.Next()) * swell;
    });
}

AudioClipPtr HeavyWind(ClipCache& clips) {
    WhiteNoise air(6);
    BandPass band(300, 1.5f);
    OnePoleLowPass rumble(90);
    constexpr double kLength = 12;
    return Loop(clips, "heavy wind", 0.16f, kLength, [&](double t) {
        const double p = kTwoPi * t / kLength;
        band.Set(float(280 + 160 * std::sin(2 * p) + 90 * std::sin(5 * p + 2)), 1.5f);
        // abs folds the sine, so the factor 2 gives four gusts in 12 s, and the gain stays between
        // 0.45 and 1.
        const float gust = float(0.45 + 0.55 * std::pow(std::abs(std::sin(2 * p + 0.3)), 1.5));
        const float n = air.Next();
        return (band.Process(n) + rumble.Process(n) * 2.5f) * gust;
    });
}

AudioClipPtr Thunder(int i, ClipCache& clips) {
    i = std::clamp(i, 0, kThunderClaps - 1);
    const std::string name = "thunder " + std::to_string(i + 1);
    const double delay = 0.05 + 0.25 * i;  // the farther, the later the rumble after the crack
    const double length = 5.0 + i;
    return clips.Compose(name, length + 0.5, 0.45f, [&](ClipBuilder& b) {
        // Crack and rumble draw from this one generator, crack first, so a change to the crack's
        // length or to the order also changes the rumble.
        WhiteNoise n(uint32_t(11 + i));
        OnePoleHighPass crackTone(1200);
        OnePoleLowPass low1(140), low2(140), bumps(3);
        WhiteNoise roll(uint32_t(21 + i));
        const std::vector<float> crack = Made(0.4, [&](double t) {
            return crackTone.Process(n.Next()) * float(std::exp(-t / 0.045)) * (i == 2 ? 0.4f : 1.0f);
        });
        const std::vector<float> rumble = Made(length, [&](double t) {
            const float body = low2.Process(low1.Process(n.Next())) * 12;
            const float rolling = 0.55f + 4 * std::abs(bumps.Process(roll.Next()));
            const double envelope = std::min(t / 0.15, 1.0) * std::exp(-t / (1.2 + 0.4 * i));
            return body * rolling * float(envelope);
        });
        b.Add(0, crack, 0.5f);
        b.Add(delay, rumble, 1.0f);
    });
}

AudioClipPtr Button(ClipCache& clips) {
    return clips.Compose("button click", 0.25, 0.28f, [](ClipBuilder& b) {
        b.Add(0, Instrument::Pluck(NoteHz("A5"), 0.2, 0.55f, 9), 1.0f);
        b.Add(0, Instrument::Bell(NoteHz("A6"), 0.22), 0.25f);
    });
}

AudioClipPtr Photo(ClipCache& clips) {
    return clips.Compose("photo", 0.6, 0.35f, [](ClipBuilder& b) {
        WhiteNoise n(13);
        OnePoleHighPass bright(2500);
        const std::vector<float> click = Made(0.012, [&](double t) { return bright.Process(n.Next()) * float(std::exp(-t / 0.003)); });
        b.Add(0, click, 1.0f);
        // The same 12 ms click again, softer and 75 ms later, gives the shutter its second half.
        b.Add(0.075, click, 0.7f);
        b.Add(0.12, Instrument::Bell(NoteHz("E6"), 0.45), 0.2f);
    });
}

AudioClipPtr Heal(ClipCache& clips) {
    return clips.Compose("heal", 1.1, 0.35f, [](ClipBuilder& b) {
        double at = 0;
        for (const char* note : {"D6", "F#6", "A6"}) {
            b.Add(at, Instrument::Bell(NoteHz(note), 0.8), 1.0f);
            at += 0.07;
        }
    });
}

AudioClipPtr Dash(ClipCache& clips) {
    return clips.Compose("dash", 0.4, 0.35f, [](ClipBuilder& b) {
        WhiteNoise air(17);
        BandPass band(500, 2);
        constexpr double kLength = 0.38;
        b.Add(0, Made(kLength, [&](double t) {
            const double f = t / kLength;
            // Squaring f makes the sweep start slowly: 500 Hz at first, 1200 Hz halfway, 3300 Hz
            // at the end. The squared sine below brings the level to zero at both ends.
            band.Set(float(500 + 2800 * f * f), 2);
            const double swell = std::sin(std::numbers::pi * f);
            return band.Process(air.Next()) * float(swell * swell);
        }));
    });
}

AudioClipPtr Hit(ClipCache& clips) {
    return clips.Compose("hit", 0.35, 0.4f, [](ClipBuilder& b) {
        Oscillator body(Waveform::Sine);
        WhiteNoise n(19);
        OnePoleLowPass dull(700);
        b.Add(0, Made(0.32, [&](double t) {
            const float hz = float(50 + 90 * std::exp(-t / 0.05));
            return body.Next(hz) * float(std::exp(-t / 0.09)) + dull.Process(n.Next()) * float(0.6 * std::exp(-t / 0.03));
        }));
    });
}

AudioClipPtr Die(ClipCache& clips) {
    return clips.Compose("die", 2.4, 0.4f, [](ClipBuilder& b) {
        double at = 0;
        for (const char* note : {"A4", "F4", "D4", "A3"}) {
            b.Add(at, Instrument::Pluck(NoteHz(note), 1.3, 0.3f, 23), 1.0f);
            // The notes start at 0, 0.25, 0.5 and 0.8 s. The last pluck ends at 2.1 s and the pad
            // at 2.3 s, inside the 2.4 s clip.
            at += at < 0.5 ? 0.25 : 0.3;
        }
        const float chord[] = {NoteHz("D3"), NoteHz("F3"), NoteHz("A3")};
        b.Add(0.3, Instrument::Pad(chord, 2.0, 700), 0.35f);
    });
}

}  // namespace qv::SkySounds
