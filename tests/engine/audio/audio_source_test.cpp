/*
 * Checks how sources, mixer buses, limiter and output device work together, by ticking a real
 * engine and looking at the samples that come out. The fixture puts a capturing device in place of
 * the default one and gives a source a one-second sine; each test starts sounds, advances the
 * clock and compares the source's position, the captured peaks or both. Captured samples pile up
 * over a test, so a test that measures one stretch clears them first.
 */
#include "engine/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include "engine/audio/soft_limiter.hpp"

#include "audio_test_support.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace qv {
namespace {

using test::CaptureDevice;
using test::Peak;
using test::SineClip;

// The gain is 10^(dB/20), so -20 gives 0.1 and 20 gives 10. At -80 the formula would still leave
// 0.0001, but from there down the gain is exactly 0.
TEST(AudioMixer, LevelsInDecibelsBecomeGains) {
    struct Case {
        float db, gain;
    };
    for (const Case& c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{20, 10}, Case{-79.9f, 1.0116e-4f},
                          Case{-80, 0}, Case{-200, 0}}) {
        // The margin is a thousandth of the gain; the small fixed part gives the silent cases a
        // width as well.
        EXPECT_NEAR(AudioMixer::DecibelsToGain(c.db), c.gain, c.gain * 1e-3 + 1e-9) << c.db;
    }
}

TEST(AudioMixer, ExposedLevelsByNameMultiplyDownTheBuses) {
    AudioMixer mixer;
    // Starts off zero, so that the 0 read below must have been written by GetFloat.
    float db = 1;
    EXPECT_TRUE(mixer.GetFloat("MixMusic", db));
    EXPECT_EQ(db, 0);
    EXPECT_TRUE(mixer.SetFloat("Master", -6.0206f));
    EXPECT_TRUE(mixer.SetFloat("MixMusic", -6.0206f));
    // Master and the bus are each at half: 0.5 * 0.5 = 0.25. The other bus and a source without a
    // group pass through Master alone and stay at 0.5.
    EXPECT_NEAR(mixer.GainOf(mixer.FindGroup("MixMusic")), 0.25f, 1e-4);
    EXPECT_NEAR(mixer.GainOf(mixer.FindGroup("MixSound")), 0.5f, 1e-4);
    EXPECT_NEAR(mixer.GainOf(nullptr), 0.5f, 1e-4);
    EXPECT_TRUE(mixer.SetFloat("MixSound", -500));
    mixer.GetFloat("MixSound", db);
    EXPECT_EQ(db, -80);  // kept within range
    EXPECT_EQ(mixer.GainOf(mixer.FindGroup("MixSound")), 0);
    // An unknown name is refused by both calls through the return value.
    EXPECT_FALSE(mixer.SetFloat("MixVoice", 0));
    EXPECT_FALSE(mixer.GetFloat("MixVoice", db));
    EXPECT_FALSE(mixer.SetFloat("MixMusic", std::nanf("")));
    mixer.GetFloat("MixMusic", db);
    EXPECT_NEAR(db, -6.0206f, 1e-4);  // the bad value left the level alone
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        auto capture = std::make_unique<CaptureDevice>();
        // The plain pointer is taken before the device is moved away. From then on the audio
        // system owns it, and the tests only look.
        device = capture.get();
        AudioSystem::Of(engine).SetDevice(std::move(capture));
        source = engine.CreateObject("speaker")->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = SineClip(1.0);
    }
    // Rounded, not cut off: 0.3 / 0.05 comes out just under 6 in floating point, and a cast alone
    // would lose a step.
    void Advance(double seconds, double step = 0.05) {
        for (int i = 0; i < int(std::lround(seconds / step)); ++i) engine.Tick(step);
    }

    Engine engine;
    CaptureDevice* device = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayPauseUnPauseStopFollowTheEngineClock) {
    source->Play();
    Advance(0.25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25, 1e-6);
    source->Pause();
    Advance(0.5);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25, 1e-6);
    source->UnPause();
    Advance(0.5);
    // 0.25 + 0.5: the half second spent paused doesn't count.
    EXPECT_NEAR(source->time(), 0.75, 1e-6);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    source->Play();
    Advance(0.25);
    engine.time().timeScale = 0;  // a paused game clock does not stop the sound
    Advance(0.5);
    EXPECT_NEAR(source->time(), 0.75, 1e-6);
    // 0.75 + 0.3 runs past the end of the one-second clip, and a source that has played out goes
    // back to 0.
    Advance(0.3);
    EXPECT_FALSE(source->isPlaying());  // played out
    EXPECT_EQ(source->time(), 0);
    // The six stretches add up to 2.3 s. The device gets frames for all of it, silence while the
    // source was paused too, at two samples a frame.
    EXPECT_EQ(device->samples.size(), size_t(std::lround(2.3 * 44100)) * 2);
}

TEST_F(AudioSourceTest, LoopWrapsAndPitchChangesTheRate) {
    source->loop = true;
    source->Play();
    Advance(1.25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25, 1e-6);
    source->pitch = 2;
    Advance(0.25);
    // A quarter second at pitch 2 moves half a second through the clip: 0.25 + 0.5.
    EXPECT_NEAR(source->time(), 0.75, 1e-6);

    // Clears the earlier tone at normal pitch, which would spoil the frequency measured below.
    device->samples.clear();
    source->loop = false;
    source->SetTime(0);
    Advance(0.3);  // pitch 2: 0.6 s of the clip, an octave up
    EXPECT_NEAR(test::MeasuredHz(device->Left()), 882, 10);
    EXPECT_NEAR(source->time(), 0.6, 1e-6);
    // At pitch 2 this adds 0.4 to the 0.6, which is exactly the clip's end and already counts as
    // played out.
    Advance(0.2);
    EXPECT_FALSE(source->isPlaying());  // a one-second clip lasts half a second at pitch 2
}

TEST_F(AudioSourceTest, VolumeMuteAndMixerGroupScaleTheMix) {
    AudioMixer& mixer = AudioSystem::Of(engine).mixer();
    source->group = mixer.FindGroup("MixMusic");
    source->volume = 0.5f;
    source->loop = true;
    source->Play();
    Advance(0.1);
    // The sine's own 0.5 times the volume of 0.5.
    EXPECT_NEAR(test::Peak(device->Left()), 0.25f, 1e-3);
    EXPECT_EQ(device->samples[0], device->samples[1]);  // a mono clip sits in the middle

    mixer.SetFloat("MixMusic", -6.0206f);
    // Without this the louder samples from before would still set the peak.
    device->samples.clear();
    Advance(0.1);
    EXPECT_NEAR(test::Peak(device->Left()), 0.125f, 1e-3);

    mixer.SetFloat("MixSound", -80);  // another bus
    device->samples.clear();
    Advance(0.1);
    EXPECT_NEAR(test::Peak(device->Left()), 0.125f, 1e-3);

    source->mute = true;
    device->samples.clear();
    Advance(0.1);
    EXPECT_EQ(test::Peak(device->Left()), 0);
    // Four stretches of 0.1 s, the muted one included.
    EXPECT_NEAR(source->time(), 0.4, 1e-6);  // muted, it still moves on
}

TEST_F(AudioSourceTest, SourcesAddUpAndTheMixIsLimited) {
    auto* other = engine.CreateObject("second")->AddComponent<AudioSource>();
    other->clip = SineClip(1.0, 441, 1.0f);
    other->loop = true;
    source->clip = SineClip(1.0, 441, 1.0f);
    source->Play();
    other->Play();
    source->PlayOneShot(SineClip(0.1, 441, 1.0f));
    Advance(0.1);
    // Three full-scale sines would reach 3: the master bus holds them at its ceiling, never clipped.
    EXPECT_NEAR(test::Peak(device->Left()), SoftLimiter::kCeiling, 1e-3f);
    // Counts over both channels; the 1e-6 leaves room for float rounding at the ceiling itself.
    size_t clipped = 0;
    for (float v : device->samples) clipped += std::abs(v) > SoftLimiter::kCeiling + 1e-6f;
    EXPECT_EQ(clipped, 0u);
}

TEST_F(AudioSourceTest, TheLimiterLetsGoAfterALoudMoment) {
    source->clip = SineClip(0.05, 441, 1.0f);
    source->Play();
    // Together with the source's own clip this reaches 2, well over the ceiling, so the limiter
    // has to turn the mix down.
    source->PlayOneShot(SineClip(0.05, 441, 1.0f));
    Advance(0.05);
    source->clip = SineClip(2.0, 441, 0.5f);
    source->Play();
    // Time for the limiter to recover; what was captured meanwhile is dropped, so only the settled
    // sound is measured.
    Advance(0.5);
    device->samples.clear();
    Advance(0.2);
    EXPECT_NEAR(test::Peak(device->Left()), 0.5f, 5e-3) << "a quiet sound after it is (all but) untouched";
}

// isPlaying also answers for one-shots, although Play is never called. After 0.3 s the short one
// is over and the other has 0.1 s left; the pause holds that back, and the 0.15 s after it use it
// up.
TEST_F(AudioSourceTest, OneShotsPlayAlongsideAndEndOnTheirOwn) {
    source->PlayOneShot(SineClip(0.2));
    source->PlayOneShot(SineClip(0.4));
    EXPECT_TRUE(source->isPlaying());
    Advance(0.3);
    EXPECT_TRUE(source->isPlaying());
    source->Pause();
    Advance(0.3);
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    Advance(0.15);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);  // one-shots leave the source's own clip alone
}

TEST_F(AudioSourceTest, ASilencePlaysItsLengthAndAddsNothing) {
    // No samples, only a length in frames: the clip lasts 0.4 s all the same.
    source->clip = std::make_shared<const AudioClip>(AudioClip{"hush", {}, AudioClip::FramesIn(0.4)});
    source->Play();
    source->PlayOneShot(source->clip);
    Advance(0.3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3, 1e-3);
    Advance(0.15);
    EXPECT_FALSE(source->isPlaying()) << "played out";
    source->loop = true;
    source->Play();
    // Two and a half rounds of 0.4 s, so the position ends near 0.2.
    Advance(1.0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), 0.4) << "round again";
    EXPECT_EQ(Peak(device->samples), 0.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakeAndSwitchingOff) {
    GameObject* o = engine.CreateObject("ambience");
    // The clip and loop are set between BeginBuild and EndBuild, so the source is complete when
    // EndBuild lets it start by itself.
    engine.BeginBuild();
    GameObject* built = engine.CreateObject("rain");
    auto* rain = built->AddComponent<AudioSource>();
    rain->clip = SineClip(1.0);
    rain->loop = true;
    engine.EndBuild();
    EXPECT_TRUE(rain->isPlaying());
    Advance(0.2);
    built->SetActive(false);
    EXPECT_FALSE(rain->isPlaying());
    // Switching the object off stops the source and rewinds it; it is not a pause.
    EXPECT_EQ(rain->time(), 0);

    std::vector<std::string> warnings;
    const int sink = Log::AddSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Warning) warnings.emplace_back(m);
    });
    // Play on an inactive object starts nothing and gives one warning that names the object.
    rain->Play();
    // Taken out before the checks, since the sink refers to the local list and a failing ASSERT
    // leaves the test at once.
    Log::RemoveSink(sink);
    EXPECT_FALSE(rain->isPlaying());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"rain\""), std::string::npos);

    built->SetActive(true);
    EXPECT_TRUE(rain->isPlaying());  // switched on again, it starts over
    Destroy(built);
    Destroy(o);
    Advance(0.1);  // the mixer no longer sees the destroyed source
}

TEST(NullAudioDevice, TakesExactlyTheFramesOfTheRealTimePassed) {
    Engine engine;
    AudioSystem& audio = AudioSystem::Of(engine);
    // With no device set the system has the null one, which the casts below depend on.
    EXPECT_EQ(audio.device().name(), "none");
    auto* source = engine.CreateObject("music")->AddComponent<AudioSource>();
    source->clip = SineClip(5.0);
    source->Play();
    for (int i = 0; i < 90; ++i) engine.Tick(1.0 / 30);
    // 90 ticks of 1/30 s are 3 s, or 132300 frames.
    EXPECT_EQ(static_cast<NullAudioDevice&>(audio.device()).framesTaken(), 3u * 44100);
    EXPECT_NEAR(source->time(), 3.0, 1e-4);
    // A stall is skipped over: the sources move on, the device gets no more than half a second.
    engine.Tick(1.5);
    // Of the 1.5 s tick only 22050 frames reach the device, while the source moves the full way
    // from 3.0 to 4.5.
    EXPECT_EQ(static_cast<NullAudioDevice&>(audio.device()).framesTaken(), 3u * 44100 + 22050);
    EXPECT_NEAR(source->time(), 4.5, 1e-4);
}

}  // namespace
}  // namespace qv
