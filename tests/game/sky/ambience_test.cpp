/*
 * Checks that the ambient players follow the weather. Each test sets a weather, lets time run and
 * reads the fade rates, the volumes or the level of the mixed output. Fades take eight seconds and
 * leave a silent player running, a pause mutes everything and comes back over half a second, and a
 * stop ends the players until the weather changes.
 */
#include <gtest/gtest.h>

#include "sound_fixture.hpp"

namespace qv::test {
namespace {

class AmbienceTest : public SoundTest {
protected:
    // The source reads the member at every call, so a later call to Sky changes the weather under
    // a running manager.
    void Sky(AmbienceWeather weather) {
        sky = weather;
        AmbSoundManager::weatherSource = [this] { return sky; };
    }
    static float Volume(const AudioController* player) { return player->audioSource.Get()->volume; }
    AmbienceWeather sky;
};

TEST_F(AmbienceTest, TheWeatherFadesItsSoundsInAndOutOverEightSeconds) {
    Sky(AmbienceWeather::FromWeatherCode(1));  // rain, with a wind
    Seconds(4);
    EXPECT_NEAR(rain->curfadeRate, 0.5f, 0.02f);
    EXPECT_NEAR(wind->curfadeRate, 0.5f, 0.02f);
    EXPECT_FALSE(heavyWind->started) << "idle until its first start";
    Seconds(4.1);
    EXPECT_NEAR(Volume(rain), 1, 1e-3);

    Sky(AmbienceWeather::FromWeatherCode(0));  // clear: the rain goes, the wind stays
    Seconds(4);
    EXPECT_NEAR(rain->curfadeRate, 0.5f, 0.02f);
    EXPECT_NEAR(wind->curfadeRate, 1, 1e-3);
    Seconds(4.1);
    EXPECT_NEAR(Volume(rain), 0, 1e-3);
    EXPECT_TRUE(rain->audioSource.Get()->isPlaying()) << "a faded player plays on, silent";
}

TEST_F(AmbienceTest, AStopCutShortByAStartResumesFromTheCurrentVolume) {
    rain->StartSoundGradually();
    Seconds(8.1);
    rain->StopSoundGradually();
    Seconds(2);
    // Two of the eight seconds of fading out leave 1 - 2 / 8 = 0.75. The single frame after the
    // restart adds only about 0.004 at 30 frames a second, hence the tight bound below.
    const float now = rain->curfadeRate;
    EXPECT_NEAR(now, 0.75f, 0.02f);
    rain->StartSoundGradually();
    Seconds(kFrame);
    EXPECT_GT(rain->curfadeRate, now);
    EXPECT_NEAR(rain->curfadeRate, now, 0.01f) << "no jump to silence or to full";
}

TEST_F(AmbienceTest, APauseSilencesTheSkyAndAResumeBringsBackOnlyWhatWasPlaying) {
    Sky(AmbienceWeather::FromWeatherCode(1));
    Seconds(8.1);
    Sky(AmbienceWeather::FromWeatherCode(0));
    Seconds(8.1);  // the rain has faded out, the wind plays
    ambience->Pause(true);
    Seconds(0.5);
    // The window of 0.4 s lies wholly inside the 0.5 s since the pause, so no sound from before it
    // is measured.
    EXPECT_EQ(RecentDb(0.4), -INFINITY);
    ambience->Pause(false);
    Seconds(0.2);
    EXPECT_NEAR(Volume(wind), 0.4f, 0.07f) << "back up over half a second";
    Seconds(0.4);
    EXPECT_NEAR(Volume(wind), 1, 1e-3);
    EXPECT_NEAR(Volume(rain), 0, 1e-3) << "the rain stays gone";
}

TEST_F(AmbienceTest, ThunderClapsComeWhileTheSkyThundersAndStopWithIt) {
    AmbienceWeather storm = AmbienceWeather::FromWeatherCode(1, true);
    Sky(storm);
    Seconds(5.9);  // the first roll at 5 s: a clap 1 to 9 s later
    const auto clapping = [&] { return thunder->audioSource.Get()->isPlaying(); };
    EXPECT_FALSE(clapping());
    bool clapped = false;
    // The latest clap comes at 5 + 9 = 14 s, and nine seconds from 5.9 s reach past that. Looking
    // at every frame catches a clap before it has rung out.
    for (int i = 0; i < 9 * 30 && !clapped; ++i) {
        Seconds(kFrame);
        clapped = clapping();
    }
    EXPECT_TRUE(clapped);
    Sky(AmbienceWeather::FromWeatherCode(1));
    Seconds(60);
    EXPECT_FALSE(clapping()) << "no clap after the thunder clouds have gone";
    EXPECT_NEAR(thunder->curfadeRate, 0, 1e-3);
}

TEST_F(AmbienceTest, StoppingSilencesEveryPlayerUntilTheSkyChanges) {
    Sky(AmbienceWeather::FromWeatherCode(1, true));
    Seconds(9);
    ambience->Stop();
    Seconds(1);
    // It is still raining and thundering here, so an unchanged sky does not start the players
    // again.
    EXPECT_EQ(RecentDb(0.9), -INFINITY);
    Sky(AmbienceWeather::FromWeatherCode(2));  // snow: a heavy wind
    Seconds(8.1);
    EXPECT_TRUE(heavyWind->audioSource.Get()->isPlaying());
    // A fade would leave the rain playing silently; after a stop it is no longer playing at all.
    EXPECT_FALSE(rain->audioSource.Get()->isPlaying());
}

}  // namespace
}  // namespace qv::test
