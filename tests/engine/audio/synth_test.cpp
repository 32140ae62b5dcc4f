/*
 * Checks the parts that compose sounds, from oscillators, noise, envelopes and filters up to
 * instruments, the clip builder and the clip cache. The signal tests render samples and judge them
 * by simple measures: frequency, peak, roughness and energy. The cache tests count how often a
 * maker is called, also across threads, and check that a silent cache calls none.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

#include "audio_test_support.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "engine/audio/synth/clip_builder.hpp"
#include "engine/audio/synth/clip_cache.hpp"
#include "engine/audio/synth/envelope.hpp"
#include "engine/audio/synth/filter.hpp"
#include "engine/audio/synth/instrument.hpp"
#include "engine/audio/synth/noise.hpp"
#include "engine/audio/synth/note.hpp"
#include "engine/audio/synth/oscillator.hpp"

namespace qv {
namespace {

using test::MeasuredHz;
using test::Peak;

// Starts a new oscillator each time, so no phase carries over between signals. At the rate of
// 44100, n = 44100 is one second.
std::vector<float> Render(Waveform w, float hz, size_t n) {
    Oscillator o(w);
    std::vector<float> s(n);
    for (float& v : s) v = o.Next(hz);
    return s;
}

// Mean square of the sample-to-sample change: how much high-frequency content a signal has.
double Roughness(const std::vector<float>& s) {
    double sum = 0;
    for (size_t i = 1; i < s.size(); ++i) sum += double(s[i] - s[i - 1]) * double(s[i] - s[i - 1]);
    return sum / double(s.size());
}

// Mean square of the samples. Roughness divided by it no longer depends on loudness, which lets
// two noises of different level be compared.
double Energy(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    return sum / double(s.size());
}

TEST(Oscillator, EveryWaveHasItsFrequencyAndStaysInRange) {
    for (Waveform w : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw}) {
        const auto s = Render(w, 440, 44100);
        EXPECT_NEAR(MeasuredHz(s), 440, 2) << int(w);
        EXPECT_LE(Peak(s), 1.1f) << int(w);  // band-limiting may ring a little past the edges
        EXPECT_GT(Peak(s), 0.9f) << int(w);
    }
    // Square and saw jump; triangle only bends.
    EXPECT_GT(Roughness(Render(Waveform::Square, 440, 44100)), 5 * Roughness(Render(Waveform::Triangle, 440, 44100)));
    EXPECT_GT(Roughness(Render(Waveform::Saw, 440, 44100)), 2 * Roughness(Render(Waveform::Triangle, 440, 44100)));
}

TEST(Noise, WhiteIsFlatAndRepeatableAndPinkIsDarker) {
    WhiteNoise a(42), b(42);
    PinkNoise p(42);
    std::vector<float> white(44100), pink(44100);
    for (size_t i = 0; i < white.size(); ++i) {
        white[i] = a.Next();
        pink[i] = p.Next();
        // The second generator has the same seed and is drawn in step with the first, so any
        // difference shows at the sample where it starts.
        ASSERT_EQ(white[i], b.Next());
        ASSERT_LE(std::abs(white[i]), 1.0f);
    }
    EXPECT_LE(Peak(pink), 1.0f);
    // Keeps the pink noise from passing by being almost silent; its energy is also a divisor
    // below.
    EXPECT_GT(Energy(pink), 0.005);
    // Relative to its loudness, pink noise changes far less from sample to sample.
    EXPECT_LT(Roughness(pink) / Energy(pink), 0.5 * Roughness(white) / Energy(white));
}

// The envelope rises for 0.1 s, falls to 0.5 over 0.2 s and fades for 0.4 s after release. Held
// for 1 s it is at 0.5 * (1 - 0.2 / 0.4) = 0.25 at 1.2. Held for only 0.05 s it is let go halfway
// up, at 0.5, and fades from there, again 0.25 after another 0.2 s.
TEST(Adsr, RisesDecaysSustainsAndReleasesFromWhereItWas) {
    const Adsr e{0.1f, 0.2f, 0.5f, 0.4f};
    struct Case {
        double t, held;
        float level;
    };
    for (const Case& c : {Case{-1, 1, 0}, Case{0.05, 1, 0.5f}, Case{0.1, 1, 1}, Case{0.2, 1, 0.75f}, Case{0.6, 1, 0.5f},
                          Case{1.2, 1, 0.25f}, Case{1.4, 1, 0}, Case{0.05, 0.05, 0.5f}, Case{0.25, 0.05, 0.25f}}) {
        EXPECT_NEAR(e.Level(c.t, c.held), c.level, 1e-5) << c.t << " " << c.held;
    }
    // The time held plus the release: 1 + 0.4.
    EXPECT_NEAR(e.Length(1), 1.4, 1e-6);
}

TEST(OnePoleFilters, SplitLowsFromHighs) {
    const auto low = Render(Waveform::Sine, 100, 44100), high = Render(Waveform::Sine, 8000, 44100);
    // The filter is taken by value, so each run has its own state. Only the second half second is
    // measured, after the filter has settled.
    const auto run = [](auto filter, const std::vector<float>& in) {
        std::vector<float> out;
        for (float v : in) out.push_back(filter.Process(v));
        return Peak(out, 22050);
    };
    EXPECT_GT(run(OnePoleLowPass(500), low), 0.95f);
    EXPECT_LT(run(OnePoleLowPass(500), high), 0.1f);
    EXPECT_LT(run(OnePoleHighPass(2000), low), 0.1f);
    EXPECT_GT(run(OnePoleHighPass(2000), high), 0.8f);
}

TEST(BandPass, KeepsItsBandAndTakesBothSidesAway) {
    const auto run = [](float hz) {
        // Made anew for each tone, so nothing of the last one rings on into this one.
        BandPass band(1000, 4);
        std::vector<float> out;
        for (float v : Render(Waveform::Sine, hz, 44100)) out.push_back(band.Process(v));
        return Peak(out, 22050);
    };
    EXPECT_GT(run(1000), 0.9f);
    EXPECT_LT(run(150), 0.1f);
    EXPECT_LT(run(6000), 0.1f);
}

TEST(Instrument, NotesSoundAtTheirPitchAndDieAway) {
    const auto pluck = Instrument::Pluck(NoteHz("A3"), 1.5);
    EXPECT_EQ(pluck.size(), size_t(1.5 * 44100));
    // The string's period is one delay line: strongest self-similarity at 1/220 s.
    const auto correlation = [&](size_t lag) {
        double sum = 0;
        for (size_t i = 0; i + lag < 8000; ++i) sum += double(pluck[i]) * pluck[i + lag];
        return sum;
    };
    // 44100 / 220 is about 200.5 samples, so a copy shifted by 200 fits the sound best, and shifts
    // of 150 or 250 fit worse.
    EXPECT_GT(correlation(200), correlation(150));
    EXPECT_GT(correlation(200), correlation(250));
    // Compares the first tenth of a second with the last.
    EXPECT_GT(Peak(pluck, 0, 4410), 10 * Peak(pluck, pluck.size() - 4410));

    const auto bell = Instrument::Bell(NoteHz("C5"), 3);
    EXPECT_LE(Peak(bell), 1.0f);
    EXPECT_GT(Peak(bell, 0, 4410), 20 * Peak(bell, bell.size() - 4410));

    const float chord[] = {NoteHz("C4"), NoteHz("E4"), NoteHz("G4")};
    const auto pad = Instrument::Pad(chord, 4);
    EXPECT_LT(Peak(pad, 0, 441), 0.05f);  // swells in
    // From two seconds in, the middle of the four-second pad, where it is at full strength.
    EXPECT_GT(Peak(pad, 88200, 100000), 0.5f);
    EXPECT_LT(Peak(pad, pad.size() - 441), 0.05f);  // and out
    // Each sound has to end close to zero, as a clip that stops at a higher level clicks.
    for (const auto* s : {&pluck, &bell, &pad}) EXPECT_LT(std::abs(s->back()), 1e-3f);
}

TEST(Note, NamesAndNumbersGiveEqualTemperedPitches) {
    EXPECT_FLOAT_EQ(NoteHz(69), 440);
    EXPECT_NEAR(NoteHz("C4"), 261.626f, 1e-3);
    // Twelve numbers to the octave with C-1 at 0, so C4 is 12 * 5 = 60 and Bb5 is 12 * 6 + 10 =
    // 82.
    EXPECT_EQ(MidiNote("C4"), 60);
    EXPECT_EQ(MidiNote("F#3"), 54);
    EXPECT_EQ(MidiNote("Bb5"), 82);
    EXPECT_EQ(MidiNote("C-1"), 0);
    EXPECT_NEAR(NoteHz("A5"), 880, 1e-3);
    // Refused are an empty name, a letter outside A to G, a missing octave, trailing characters
    // and a small letter.
    for (const char* bad : {"", "H4", "C", "C#", "C44", "Cx4", "c#"}) EXPECT_THROW(MidiNote(bad), std::invalid_argument) << bad;
}

TEST(ClipBuilder, LaysSoundsOnATimelineAndNormalizes) {
    const std::vector<float> click(100, 0.5f);
    // One second of timeline. The first click reaches 0.5 * 2 = 1, the second 0.5; normalizing to
    // 0.8 scales both, to 0.8 and 0.4.
    ClipBuilder b(1.0);
    b.Add(0.5, click, 2);
    // It starts about 44 samples before the end, so the other 56 or so land at the start, where
    // sample 10 is checked below.
    b.Add(0.999, click, 1, true);  // runs over the end onto the start
    b.Add(2.0, click);             // past the end: nothing
    // Build takes the builder as an rvalue, so nothing more can be laid on it afterwards.
    AudioClip clip = std::move(b).Build("clicks", 0.8f);
    EXPECT_EQ(clip.name, "clicks");
    EXPECT_EQ(clip.samples.size(), 44100u);
    EXPECT_FLOAT_EQ(clip.samples[22050], 0.8f);
    EXPECT_FLOAT_EQ(clip.samples[10], 0.4f);
    EXPECT_EQ(clip.samples[1000], 0);
}

TEST(ClipCache, MakesEachClipOnce) {
    ClipCache cache;
    int made = 0;
    const auto make = [&] {
        ++made;
        // The name is left empty: the cache puts in the one the clip is kept under.
        return AudioClip{"", std::vector<float>(10, 0.1f)};
    };
    const AudioClipPtr a = cache.Get("wind", 1.0, make);
    const AudioClipPtr b = cache.Get("wind", 1.0, make);
    EXPECT_EQ(a, b);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(a->name, "wind");
    // A clip may be made of another cached one.
    const AudioClipPtr c = cache.Get("gust", 1.0, [&] { return AudioClip{"", cache.Get("wind", 1.0, make)->samples}; });
    EXPECT_EQ(c->samples.size(), 10u);
    // Making the second clip asked the same cache for the first, which came back ready and without
    // a deadlock.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(cache.size(), 2u);
}

// Clips made ahead on another thread: a clip in the making holds back only those who ask for it.
TEST(ClipCache, ABackgroundMakerBlocksOnlyItsOwnClip) {
    ClipCache cache;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> started;
    std::atomic<int> made{0};
    const auto slow = [&] {
        ++made;
        // Tells the test that the making is under way. A promise can be set only once, so a second
        // making would throw here.
        started.set_value();
        released.wait();
        return AudioClip{"", std::vector<float>(4, 0.5f)};
    };
    std::thread maker([&] { cache.Get("music", 1.0, slow); });
    // Waits until the maker is inside slow; otherwise the click might be asked for before the
    // music has begun.
    started.get_future().wait();
    const AudioClipPtr quick = cache.Get("click", 1.0, [] { return AudioClip{"", std::vector<float>(2, 0.1f)}; });
    EXPECT_EQ(quick->samples.size(), 2u) << "made while the music is still being made";
    // May ask before or after the release; either way it gets the finished clip and makes none
    // itself.
    std::thread asker([&] { EXPECT_EQ(cache.Get("music", 1.0, slow)->samples.size(), 4u); });
    // Has to come before the joins, as the maker waits for it and would never end.
    release.set_value();
    maker.join();
    asker.join();
    EXPECT_EQ(made.load(), 1);
    EXPECT_EQ(cache.size(), 2u);
}

// A run nobody hears gets silences: the names and lengths the players go by, and nothing made.
TEST(ClipCache, SilencesKeepNameAndLengthAndMakeNothing) {
    ClipCache silences(ClipCache::Making::Silent);
    // Fails the test if it is called at all.
    const auto never = [] {
        ADD_FAILURE() << "composed";
        return AudioClip{};
    };
    const AudioClipPtr wind = silences.Get("wind", 1.5, never);
    EXPECT_EQ(wind->name, "wind");
    EXPECT_TRUE(wind->samples.empty());
    // 1.5 * 44100: the length comes from the seconds asked for, as there are no samples to count.
    EXPECT_EQ(wind->frames(), 66150u);
    // Compose finds the clip that Get stored under this name and returns the same pointer, without
    // laying a sound.
    EXPECT_EQ(silences.Compose("wind", 1.5, 1, [](ClipBuilder&) { ADD_FAILURE() << "laid"; }), wind);

    // Compared by address: the null device leads to the process's silent cache, a device that
    // takes the sound to the composing one.
    EXPECT_EQ(&ClipCache::For(NullAudioDevice()), &ClipCache::Silences());
    EXPECT_EQ(&ClipCache::For(test::CaptureDevice()), &ClipCache::Shared());
}

}  // namespace
}  // namespace qv
