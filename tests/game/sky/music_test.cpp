/*
 * Checks the music player, the pause and game-over player, and the mixer levels, partly by clip
 * name and partly by measuring the output. A requested track starts half a second later, and a
 * newer request replaces one still waiting. The tests look at 0.45 s and 0.55 s to pin that delay
 * from both sides.
 */
#include <gtest/gtest.h>

#include "sound_fixture.hpp"

namespace qv::test {
namespace {

using MusicTest = SoundTest;

TEST_F(MusicTest, EachRequestPlaysHalfASecondLaterAndReplacesWhatPlays) {
    music->PlayEntryMusic();
    Seconds(0.45);
    EXPECT_EQ(MusicPlaying(), "");
    Seconds(0.1);
    const std::string menu = MusicPlaying();
    EXPECT_TRUE(menu == "entry a" || menu == "entry b") << menu;

    music->PlayMainMusic();
    Seconds(0.45);
    EXPECT_EQ(MusicPlaying(), menu) << "the old track plays on until the new one comes";
    Seconds(0.1);
    EXPECT_EQ(MusicPlaying(), "main");

    // Two requests within the half second: only the newer is heard.
    music->PlayZenMusic();
    Seconds(0.2);
    music->PlayMainMusic();
    // Watches every frame for a second, because the zen track would have been due 0.3 s into this
    // loop.
    for (int i = 0; i < 30; ++i) {
        Seconds(kFrame);
        EXPECT_NE(MusicPlaying(), "zen");
    }
    EXPECT_EQ(MusicPlaying(), "main");
}

TEST_F(MusicTest, GuardModePlaysFromTheFlowList) {
    music->PlayGuardMusic();
    Seconds(0.6);
    EXPECT_EQ(MusicPlaying(), "zen");
}

TEST_F(MusicTest, TheGameOverMusicStopsAtOnceWhenATrackIsRequested) {
    over->PlayGameOver();
    Seconds(0.45);
    EXPECT_EQ(OverPlaying(), "");
    Seconds(0.1);
    EXPECT_EQ(OverPlaying(), "over");
    music->PlayEntryMusic();
    // The silence is immediate, although the requested track itself is still half a second away.
    EXPECT_EQ(OverPlaying(), "");

    // Stopped before it starts, it never starts.
    over->PlayGameOver();
    Seconds(0.2);
    over->Stop();
    Seconds(0.5);
    EXPECT_EQ(OverPlaying(), "");
}

TEST_F(MusicTest, APauseSilencesAndAResumeRampsBackInHalfASecond) {
    music->Play(music->musicMain[0]());
    Seconds(1);
    const double full = RecentDb(0.5);
    // A sine of amplitude 0.5 has an effective value of 0.5 / sqrt(2), which is about -9 dB.
    EXPECT_NEAR(full, 20 * std::log10(0.5 / std::sqrt(2.0)), 0.2) << "the tone at its own level";
    music->Pause(true);
    Seconds(1);
    EXPECT_EQ(RecentDb(0.9), -INFINITY);
    music->Pause(false);
    Seconds(0.1);
    const float early = music->audioSource.Get()->volume;
    EXPECT_NEAR(early, 0.2f, 0.07f) << "min(1, 2t) at t = 0.1 s";
    Seconds(0.2);
    EXPECT_NEAR(music->audioSource.Get()->volume, 0.6f, 0.07f);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(music->audioSource.Get()->volume, 1);
    Seconds(0.5);
    EXPECT_NEAR(RecentDb(0.4), full, 0.2);
}

TEST_F(MusicTest, TheLogoRingsOnceOverTheMusic) {
    music->Play(music->musicMain[0]());
    music->PlayLogo();
    Seconds(0.45);
    // Taken just before the logo starts at half a second. The next window, from 0.55 to 0.75 s,
    // falls within the logo's one second.
    const double before = RecentDb(0.3);
    Seconds(0.3);
    EXPECT_GT(RecentDb(0.2), before + 1) << "the logo adds to the music";
    Seconds(2);
    EXPECT_NEAR(RecentDb(0.5), before, 0.3) << "and is gone after its second";
}

// The level a stored volume gives its group: full at 1, silent at 0, a smooth cosine between.
TEST_F(MusicTest, TheVolumeSetsItsGroupsLevel) {
    struct Case {
        float volume, db;
    };
    // The values fit -80 * (1 - cos((1 - volume) * 90 degrees)): at 0.5 the cosine is 0.7071,
    // giving -23.43 dB.
    for (const Case& c : {Case{1, 0}, Case{0.875f, -1.54f}, Case{0.5f, -23.43f}, Case{0.125f, -64.39f}, Case{0, -80}}) {
        EXPECT_NEAR(mixerManager->SmoothChange(c.volume), c.db, 0.05) << c.volume;
    }
    music->Play(music->musicMain[0]());
    double levels[3];
    const float volumes[] = {1, 0.5f, 0};
    for (int i = 0; i < 3; ++i) {
        mixerManager->SetMusicVolume(volumes[i]);
        // Leaves time for the 0.3 s window to hold only sound made at the new volume.
        Seconds(0.5);
        levels[i] = RecentDb(0.3);
        EXPECT_FLOAT_EQ(settings->musicVolume, volumes[i]) << "stored";
    }
    EXPECT_NEAR(levels[0] - levels[1], 23.43, 0.3);
    // The curve ends at -80 dB, yet the output there is exact silence and not merely very quiet.
    EXPECT_EQ(levels[2], -INFINITY) << "the bottom of the slider is silence";
    float db = 0;
    mixerManager->SetSoundEffectVolume(0.5f);
    AudioSystem::Of(engine).mixer().GetFloat("MixSound", db);
    EXPECT_NEAR(db, -23.43, 0.05);
    EXPECT_FLOAT_EQ(settings->soundVolume, 0.5f);
}

}  // namespace
}  // namespace qv::test
