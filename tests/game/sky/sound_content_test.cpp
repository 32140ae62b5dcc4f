/*
 * Measures the game's sound clips straight from their samples, with no audio device or engine.
 * Three helpers give a clip's peak, its steps between neighbouring samples and its mean level in
 * decibels. The tests use them to hold looping clips to a quiet loop point, one-shot clips to a
 * bounded peak, a short length and a silent end, and the layers to their relative loudness.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/sound/music_tracks.hpp"
#include "content/sound/sky_sounds.hpp"

namespace qv::test {
namespace {

float Peak(const AudioClip& c) {
    float p = 0;
    for (float v : c.samples) p = std::max(p, std::abs(v));
    return p;
}

// The largest jump between neighbouring samples, and the jump across the loop point.
std::pair<float, float> Jumps(const AudioClip& c) {
    // The first value is the clip's own steepest step, which the tests use as the limit for the
    // second, the step from the last sample back to the first. The clip must not be empty, because
    // front() and back() have no meaning then.
    float inside = 0;
    for (size_t i = 1; i < c.samples.size(); ++i) inside = std::max(inside, std::abs(c.samples[i] - c.samples[i - 1]));
    return {inside, std::abs(c.samples.front() - c.samples.back())};
}

TEST(SoundContent, TracksRunAMinuteOrMoreAndLoopWithoutASeam) {
    for (const AudioClipPtr& track : {MusicTracks::Menu(0), MusicTracks::Menu(1), MusicTracks::Journey(0),
                                      MusicTracks::Journey(1), MusicTracks::Flow(0), MusicTracks::Flow(1)}) {
        SCOPED_TRACE(track->name);
        EXPECT_GE(track->length(), 60.0);
        EXPECT_LE(Peak(*track), 0.5f + 1e-4f) << "room left for the sky and the effects";
        const auto [inside, seam] = Jumps(*track);
        EXPECT_LE(seam, inside) << "the loop point is no louder a step than the music itself";
    }
    // These compare pointers, not samples: different numbers give different clip objects, and the
    // same number gives the same object again.
    EXPECT_NE(MusicTracks::Menu(0), MusicTracks::Menu(1));
    EXPECT_EQ(MusicTracks::Menu(0), MusicTracks::Menu(0)) << "made once";
}

double RmsDb(const AudioClip& c) {
    double sum = 0;
    for (float v : c.samples) sum += double(v) * v;
    // Ten times the log of the mean square equals twenty times the log of the RMS. A sine of peak
    // 0.5 has a mean square of 0.125, about -9 dB. Silence gives minus infinity.
    return 10 * std::log10(sum / double(c.samples.size()));
}

// At full volume the sky sits under the music, the pause music lower still, and a change of mode
// does not jump in loudness.
TEST(SoundContent, TheLayersKeepTheirPlaceInTheMix) {
    const double music = RmsDb(*MusicTracks::Journey(0));
    for (const AudioClipPtr& track : {MusicTracks::Menu(0), MusicTracks::Menu(1), MusicTracks::Journey(1),
                                      MusicTracks::Flow(0), MusicTracks::Flow(1), MusicTracks::GameOver()}) {
        EXPECT_NEAR(RmsDb(*track), music, 2.0) << track->name;
    }
    for (const AudioClipPtr& sky : {SkySounds::Rain(), SkySounds::Wind(), SkySounds::HeavyWind(), MusicTracks::Pause()}) {
        // 3 dB down is about half the power of the music.
        EXPECT_LT(RmsDb(*sky), music - 3) << sky->name;
    }
}

TEST(SoundContent, AmbienceLoopsAndEffectsStayClear) {
    for (const AudioClipPtr& loop : {SkySounds::Rain(), SkySounds::Wind(), SkySounds::HeavyWind(), MusicTracks::Pause(),
                                     MusicTracks::GameOver()}) {
        SCOPED_TRACE(loop->name);
        const auto [inside, seam] = Jumps(*loop);
        EXPECT_LE(seam, inside);
        // A silent clip would pass the seam check with 0 <= 0, so a minimum peak is asked for as
        // well.
        EXPECT_GT(Peak(*loop), 0.1f);
    }
    std::vector<AudioClipPtr> once{SkySounds::Button(), SkySounds::Photo(), SkySounds::Heal(), SkySounds::Dash(),
                                   SkySounds::Hit(),    SkySounds::Die(),   MusicTracks::Logo()};
    for (int i = 0; i < SkySounds::kThunderClaps; ++i) once.push_back(SkySounds::Thunder(i));
    for (const AudioClipPtr& clip : once) {
        SCOPED_TRACE(clip->name);
        EXPECT_GT(Peak(*clip), 0.2f);
        EXPECT_LE(Peak(*clip), 0.5f + 1e-4f);
        // Only the last sample is looked at. A one-shot clip that stopped on a larger value would
        // end with a click.
        EXPECT_LT(std::abs(clip->samples.back()), 0.01f) << "it ends in silence";
        EXPECT_LE(clip->length(), 8.0);
    }
}

}  // namespace
}  // namespace qv::test
