/*
 * Takes settings from the store up to the panel that shows them and the game code that reads them
 * back. Most cases run in the started menu of the fixture: they change a value through a manager,
 * a panel handler or a widget, tick where the display needs a frame, then compare manager, store
 * and active objects. The defaults case stands apart, since it needs an empty store and builds its
 * own engine. Cases that count button sounds install a music object of their own and take it out
 * before it leaves scope.
 */
#include <gtest/gtest.h>

#include "../frame/click_counting_music.hpp"

#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/store/memory_store.hpp"
#include "game/flight/control_settings.hpp"
#include "game/flight/input_size_controller.hpp"
#include "game/frame/store_key.hpp"
#include "game/ui/button_group.hpp"
#include "game/progress/mode_unlocks.hpp"
#include "game/progress/record_manager.hpp"
#include "game/ui/lang_checker.hpp"
#include "game/ui/lang_manager.hpp"
#include "game/ui/setting_shows.hpp"
#include "game/ui/volume_show.hpp"
#include "ui_fixture.hpp"

namespace qv::test {
namespace {

class SettingsTest : public UiTest {
protected:
    static UserSettingManager& Settings() { return UserSettingManager::Instance(); }
    // Other groups share the ButtonGroup component, so only the one of type kSetting is switched,
    // to index 2. The closing tick gives the newly shown objects a frame before a test reads them.
    void OpenSettings() {
        SettingsUi().ShowMainSetting();
        for (ButtonGroup* g : engine.FindObjectsOfType<ButtonGroup>()) {
            if (g->type == ButtonGroup::kSetting) g->OffOther(2);  // the options page
        }
        Tick();
    }
    // Throws instead of returning null, so callers get a reference and need no check of their own.
    LangChecker& LangToggle(int lang) {
        for (LangChecker* c : engine.FindObjectsOfType<LangChecker>(true)) {
            if (c->ThisLangNum == lang) return *c;
        }
        throw std::runtime_error("no language toggle");
    }
    // Both halves must agree, the toggle's state and the colour of its mark. A false result means
    // that at least one of them is off, not necessarily both.
    static bool Selected(LangChecker& c) { return c.GetComponent<Toggle>()->isOn() && c.select_go.Get()->color == LangChecker::onColor; }
};

TEST(SettingsDefaults, AFirstLaunchAndAClearedStore) {
    // Nothing stored: English, everything off, full volumes, the first view and the smallest sticks.
    MemoryStore empty;
    // The store goes in before the manager is made, so that the values checked next cannot come
    // from any other store.
    StoreManager::instance().UseStore(&empty);
    Engine engine;
    auto* settings = engine.CreateObject("Holder")->AddComponent<UserSettingManager>();
    EXPECT_EQ(settings->langSelect, 0);
    EXPECT_FALSE(settings->healthBarOn || settings->_ComboListOn || settings->_PerformSavetOn);
    EXPECT_FLOAT_EQ(settings->musicVolume, 1.0f);
    EXPECT_FLOAT_EQ(settings->soundVolume, 1.0f);
    EXPECT_EQ(settings->view_type, 0);
    EXPECT_EQ(settings->control_size, 0);
    // Reset values differ from first-launch values: the music goes from 1.0 to 0.5, the stick size
    // from 0 to 1, and the language read as 0 is now stored as 1.
    settings->ResetData();
    EXPECT_EQ(settings->langSelect, UserSettingManager::defaultLang);
    EXPECT_FLOAT_EQ(settings->musicVolume, 0.5f);
    EXPECT_EQ(settings->control_size, 1);
    EXPECT_EQ(empty.GetInt("setting:lang_select"), 1);
    // The store manager is shared and would keep pointing at a dead local in the tests that
    // follow.
    StoreManager::instance().UseStore(nullptr);
}

TEST_F(SettingsTest, ChoosingALanguageLeavesOnlyItsToggleSelected) {
    OpenSettings();
    ASSERT_TRUE(Selected(LangToggle(0)));
    // No tick comes between this call and the checks, so the manager and the colours of the other
    // toggles must all change inside it.
    LangToggle(1).GetComponent<Toggle>()->SetIsOn(true);  // as a tap on 简体中文 does
    EXPECT_EQ(Settings().langSelect, 1);
    EXPECT_TRUE(Selected(LangToggle(1)));
    EXPECT_FALSE(Selected(LangToggle(0))) << "English lets go at once, not when the panel is reopened";
    EXPECT_FALSE(Selected(LangToggle(2)));
}

TEST_F(SettingsTest, GalaxyFliesTheTurningViewAndTheFloatingStickWhateverIsStored) {
    // View 2 and joystick 1 both differ from what Galaxy uses (1 and 0), so a getter that merely
    // passed on the stored value would fail here.
    Settings().SetViewType(2);
    Settings().SetJoystickType(1);
    Game().SetGameState(GameState::Galaxy);
    EXPECT_EQ(ControlSettings::ViewType(), 1);
    EXPECT_EQ(ControlSettings::JoystickType(), 0);
    EXPECT_EQ(store.GetInt(StoreKey::view_type), 2) << "the stored values stay";
    Game().SetGameState(GameState::Playing);
    EXPECT_EQ(ControlSettings::ViewType(), 2);
    EXPECT_EQ(ControlSettings::JoystickType(), 1);
}

TEST_F(SettingsTest, FlowIsEarnedByAnInjuryAndGalaxyByAGalaxyMet) {
    EXPECT_FALSE(GetZenEnable());
    EXPECT_FALSE(GetGalaxyEnable());
    // Only the two counters change between the checks, and the same calls turn from false to true:
    // the unlocks follow the records and need no store write or tick.
    RecordManager::Instance().injured = 1;
    RecordManager::Instance().constellation_cnt = 1;
    EXPECT_TRUE(GetZenEnable());
    EXPECT_TRUE(GetGalaxyEnable());
    EXPECT_FALSE(Settings().zenEnable) << "earned, not bought";
}

TEST_F(SettingsTest, EverySwitchShowsItsNewValueAtOnce) {
    OpenSettings();
    auto& performance = *engine.FindObjectOfType<PerformListBtnShow>(true);
    EXPECT_TRUE(performance.offBtn.Get()->activeSelf());
    SettingsUi().TagglePerformance();
    Tick();
    EXPECT_TRUE(performance.onBtn.Get()->activeSelf());
    EXPECT_FALSE(performance.offBtn.Get()->activeSelf());

    auto& size = *engine.FindObjectOfType<ShowControlSize>(true);
    // The size steps from 0 to 1, and the value is also the index of the choice object that must
    // be active.
    SettingsUi().ChangeControlSize();
    Tick();
    EXPECT_EQ(Settings().control_size, 1);
    EXPECT_TRUE(size.choices[1].Get()->activeSelf());
    EXPECT_FALSE(size.choices[0].Get()->activeSelf());
    EXPECT_FLOAT_EQ(InputSizeController::GetRate(), 1.2f) << "the sticks are resized at once";

    auto& view = *engine.FindObjectOfType<ShowViewTypeController>(true);
    // Two steps with one tick after them: the view passes 1 and lands on 2, and the display has to
    // show the last value.
    SettingsUi().ChangeViewType();
    SettingsUi().ChangeViewType();
    Tick();
    EXPECT_TRUE(view.choices[2].Get()->activeSelf());
}

TEST_F(SettingsTest, TheBarsFollowTheirSwitchInPlay) {
    PlayJourney();
    GameObject* bar = Ui().HealthEnegyBar.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->activeSelf());
    // Switched after play has begun, so the bar must react to the change and not just read the
    // setting when the scene starts.
    SettingsUi().TaggleBar();
    Tick();
    EXPECT_TRUE(bar->activeSelf());
}

TEST_F(SettingsTest, AVolumeBetweenStepsJumpsToTheNextStepWithOneSound) {
    OpenSettings();
    // Installed after the page is open, as opening it makes a button sound too and would spoil the
    // count.
    ClickCountingMusic sounds;
    InstallMusic(&sounds);
    VolumeShow& music = *engine.FindObjectOfType<MusicVolumeShow>(true);
    // The snap goes upwards, from 0.3 to 0.375, and the slider, the manager and the store must all
    // end on the same value.
    music.slider.Get()->SetValue(0.3f);
    Tick();
    EXPECT_FLOAT_EQ(music.slider.Get()->value(), 0.375f);
    EXPECT_FLOAT_EQ(Settings().musicVolume, 0.375f);
    EXPECT_FLOAT_EQ(store.GetFloat(StoreKey::music_volume), 0.375f) << "written through";
    // Further frames show that the snapped value, now in the slider, does not count as another
    // change with a second sound.
    Tick(3);
    EXPECT_EQ(sounds.clicks, 1);
    InstallMusic(nullptr);
}

// A tab's button opens the page of its index and closes the others, with one button sound; the
// settings tabs find their pages through the settings manager, the shop's are their own.
TEST_F(SettingsTest, ATabOpensItsPageAndClosesTheOthers) {
    OpenSettings();
    ClickCountingMusic sounds;
    InstallMusic(&sounds);
    // Closed pages are inactive, so the lookup has to include inactive objects; activeInHierarchy
    // also turns false when only a parent is closed.
    const auto shown = [&](const std::string& name) { return engine.FindIncludingInactive(name)->activeInHierarchy(); };
    ASSERT_TRUE(shown("SettingPage2"));
    engine.FindIncludingInactive("Tab3")->GetComponent<Button>()->Press();
    EXPECT_TRUE(shown("SettingPage3"));
    for (int other : {0, 1, 2, 4, 5}) EXPECT_FALSE(shown("SettingPage" + std::to_string(other))) << other;
    EXPECT_EQ(sounds.clicks, 1);

    SettingsUi().ReturnToMainFromMainSetting();
    ShopUi().ShowShopPanel();
    Tick();
    ASSERT_TRUE(shown("ShopPage0"));
    engine.FindIncludingInactive("ShopTab1")->GetComponent<Button>()->Press();
    EXPECT_TRUE(shown("ShopPage1"));
    EXPECT_FALSE(shown("ShopPage0"));
    InstallMusic(nullptr);
}

}  // namespace
}  // namespace qv::test
