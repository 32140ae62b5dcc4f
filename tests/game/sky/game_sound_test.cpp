/*
 * Plays the whole game and checks which sounds it asks for: music for each state of a run, effects
 * for the bird's signals, clicks for buttons, and the mixer level behind the music slider. Players
 * are looked up in the running engine, and tracks are told apart by the name of the clip that is
 * playing. Music starts half a second after it is asked for, so the tests look once right after a
 * change and once again 0.6 s later.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/ui/slider.hpp"
#include "game/creatures/pickup_bursts.hpp"
#include "game/flight/health_signals.hpp"
#include "game/flight/skills/skill_signals.hpp"
#include "game/sky/audio_mixer_manager.hpp"
#include "game/ui/button_group.hpp"
#include "game/sky/effect_sound_managers.hpp"
#include "game/sky/music_manager.hpp"
#include "game/sky/ui_sound_manager.hpp"
#include "game/ui/lang_manager.hpp"
#include "game/ui/volume_show.hpp"
#include "../ui/ui_fixture.hpp"

namespace qv::test {
namespace {

// The whole game, with the sound players the loading scene builds and the music they compose.
class GameSoundTest : public UiTest {
protected:
    template <class T>
    T& Find() {
        T* found = engine.FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // An empty string stands for silence, whether the source is gone, is not playing or has no
    // clip.
    static std::string Playing(const Ref<AudioSource>& source) {
        const AudioSource* s = source.Get();
        return s && s->isPlaying() && s->clip ? s->clip->name : std::string();
    }
    std::string Music() { return Playing(Find<MusicManager>().audioSource); }
    std::string Over() { return Playing(Find<PauseOrOverMusicManager>().audioSource); }
    // Searching backwards from position 0 can only match at the start. A prefix is enough where a
    // state may choose among several tracks.
    static bool Starts(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
};

TEST_F(GameSoundTest, EachStateOfARunChoosesItsMusic) {
    EXPECT_EQ(Music(), "") << "the first menu waits three seconds";
    // Three seconds of waiting, the half second before a track starts, and a little to spare.
    Seconds(3.6);
    EXPECT_TRUE(Starts(Music(), "music menu")) << Music();

    PlayJourney();
    EXPECT_EQ(Music(), "") << "a change of state stops the music";
    Seconds(0.6);
    EXPECT_TRUE(Starts(Music(), "music journey")) << Music();

    Ui().TagglePause();
    Tick();
    EXPECT_EQ(Music(), "") << "paused";
    EXPECT_EQ(Over(), "music pause");
    Ui().TagglePause();
    Tick();
    EXPECT_EQ(Over(), "");
    EXPECT_TRUE(Starts(Music(), "music journey"));
    // The volume climbs back over half a second after a pause, so one tick later it is still below
    // full.
    EXPECT_LT(Find<MusicManager>().audioSource.Get()->volume, 1) << "coming back up";

    Die();
    EXPECT_EQ(Music(), "");
    // The game-over music has the same half-second delay as the other tracks.
    Seconds(0.6);
    EXPECT_EQ(Over(), "music game over");

    Ui().ReturnToMain();
    ASSERT_TRUE(TickUntilScene(SceneConst::main));
    Tick();  // the menu starts
    EXPECT_EQ(Over(), "") << "a track asked for stops the game-over music at once";
    Seconds(0.6);
    EXPECT_TRUE(Starts(Music(), "music menu")) << "later menus play at once: " << Music();
}

TEST_F(GameSoundTest, TheBirdsCuesPlayTheirEffects) {
    const auto ringing = [&](auto& effect) { return effect.audioSource.Get()->isPlaying(); };
    BoostExplosionController::healed.Invoke();
    EXPECT_TRUE(ringing(Find<EffectSoundHeal>()));
    SkillSignals::dashed.Invoke();
    EXPECT_TRUE(ringing(Find<EffectSoundDash>()));
    HealthSignals::injured.Invoke();
    EXPECT_TRUE(ringing(Find<EffectSoundHit>()));
    HealthSignals::died.Invoke();
    EXPECT_TRUE(ringing(Find<EffectSoundDie>()));
    Seconds(3);
    // The effect plays once and does not loop, so three seconds later it is over.
    EXPECT_FALSE(ringing(Find<EffectSoundDie>()));
}

TEST_F(GameSoundTest, ButtonsClickAtMostSevenAtOnce) {
    UISoundManager& ui = Find<UISoundManager>();
    for (int i = 0; i < 10; ++i) UIManager::ButtonSound();
    // playCount counts the clicks actually played. The three beyond the limit are dropped and not
    // queued, which is why one more click later makes 8.
    EXPECT_EQ(ui.button.playCount, UISoundManager::maxSimultaneousSounds);
    Seconds(0.3);
    UIManager::ButtonSound();
    EXPECT_EQ(ui.button.playCount, 8) << "room again once the first clicks have rung out";
    ui.PhotoSound();
    // The photo sound keeps a count of its own, apart from the clicks.
    EXPECT_EQ(ui.photo.playCount, 1);
}

// The music slider between two steps jumps to the next step up, clicks once, and sets the level.
TEST_F(GameSoundTest, TheMusicSliderSnapsClicksOnceAndSetsTheMix) {
    SettingsUi().ShowMainSetting();
    for (ButtonGroup* g : engine.FindObjectsOfType<ButtonGroup>()) {
        if (g->type == ButtonGroup::kSetting) g->OffOther(2);  // the page with the volumes
    }
    Tick();
    auto* show = engine.FindObjectOfType<MusicVolumeShow>(true);
    ASSERT_NE(show, nullptr);
    Slider* slider = show->slider.Get();
    UISoundManager& ui = Find<UISoundManager>();
    // Taken after the page is open, so clicks made on the way there do not count.
    const int before = ui.button.playCount;
    slider->SetValue(0.3f);
    // Snapping changes the slider's value a second time; the extra frame would reveal a second
    // click from that.
    Tick(2);
    // The steps are eighths: 0.3 lies between 0.25 and 0.375 and goes up, although 0.25 is nearer.
    EXPECT_FLOAT_EQ(slider->value(), 0.375f);
    EXPECT_EQ(ui.button.playCount - before, 1);
    EXPECT_FLOAT_EQ(UserSettingManager::Instance().musicVolume, 0.375f);
    float db = 0;
    AudioSystem::Of(engine).mixer().GetFloat("MixMusic", db);
    EXPECT_NEAR(db, Find<AudioMixerManager>().SmoothChange(0.375f), 1e-4);
    // 0.375 comes to about -35.6 dB, so the level has really left full volume.
    EXPECT_LT(db, -30);
}

}  // namespace
}  // namespace qv::test
