/*
 * Drives the interface through a running game: mode choice, panels by game state, settings tabs,
 * cool-downs, the weather dice, the message board and small effects. Most tests call the UI
 * managers as the buttons would, advance time with Tick or Seconds, and then read which objects
 * are shown, what their texts say and what was stored. Timing matters throughout: some effects run
 * on game time and stop with a pause, others go on, and scene changes take several ticks, so tests
 * wait for the scene and tick once more before reading its state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/ads/reward_do_manager.hpp"
#include "game/frame/background_init.hpp"
#include "game/frame/store_key.hpp"
#include "game/progress/coin_manager.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/profile/user_setting_manager.hpp"
#include "game/progress/record_manager.hpp"
#include "game/ui/test_switch.hpp"
#include "game/ui/button_group.hpp"
#include "game/ui/button_manager.hpp"
#include "game/ui/game_over_ui.hpp"
#include "game/ui/mode_selector.hpp"
#include "game/ui/state_panels.hpp"
#include "game/ui/text_show_controller.hpp"
#include "game/ui/volume_show.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/render/render_scene.hpp"
#include "ui_fixture.hpp"

namespace qv::test {
namespace {

// ---- main menu

class ModeSelectorTest : public UiTest {
protected:
    ModeSelector& Selector() { return *engine.FindObjectOfType<ModeSelector>(true); }
    // The selector as it is when the menu shows it again.
    ModeSelector& Reopened() {
        // The list of modes is rebuilt on enabling. The tests change what is unlocked after the
        // menu has started, so without this call the selector would still hold the earlier list.
        Selector().OnEnable();
        return Selector();
    }
};

TEST_F(ModeSelectorTest, LockedModesLeaveJourneyAlone) {
    ModeSelector& s = Reopened();
    EXPECT_EQ(s.modeList, std::vector<int>{0});
    // With a single mode in the list, a step either way wraps onto that mode.
    s.ChangeMode();
    EXPECT_EQ(ModeSelector::cur_mode, 0);
    s.ChangeModeRev();
    EXPECT_EQ(ModeSelector::cur_mode, 0);
    EXPECT_EQ(TextOf(s.text), "journey");
}

TEST_F(ModeSelectorTest, UnlockedModesWrapBothWaysAndAreStored) {
    RecordManager::Instance().injured = 1;  // Flow earned by one injury
    UserSettingManager::Instance().galaxyModeEnable = true;
    ModeSelector& s = Reopened();
    EXPECT_EQ(s.modeList, (std::vector<int>{0, 1, 2}));
    s.ChangeMode();
    EXPECT_EQ(ModeSelector::cur_mode, 1);
    EXPECT_EQ(TextOf(s.text), "flow");
    // Two more steps from 1: first to 2, then past the end to 0.
    s.ChangeMode();
    s.ChangeMode();
    EXPECT_EQ(ModeSelector::cur_mode, 0) << "from Galaxy forward wraps to Journey";
    s.ChangeModeRev();
    EXPECT_EQ(ModeSelector::cur_mode, 2) << "from Journey back wraps to Galaxy";
    EXPECT_EQ(store.GetInt(StoreKey::mode_type), 2);
    EXPECT_EQ(TextOf(s.text), "galaxy");
}

TEST_F(ModeSelectorTest, AStoredGuardModeStillPlaysGuardButIsLeftForward) {
    UserSettingManager::Instance().SetModeType(ModeSelector::kGuard);
    ModeSelector& s = Reopened();
    EXPECT_EQ(TextOf(s.text), "guard");
    s.ChangeMode();
    EXPECT_EQ(ModeSelector::cur_mode, 0) << "a mode missing from the list goes to the first";

    // The step above moved the choice to Journey, so guard is set again before playing.
    UserSettingManager::Instance().SetModeType(ModeSelector::kGuard);
    Ui().PlayBtn();
    EXPECT_TRUE(PauseManager::Instance().GetPaused()) << "paused until the new scene starts";
    // The scene changes over some ticks; the extra tick after it lets the new scene run a frame
    // before its state and the pause are read.
    ASSERT_TRUE(TickUntilScene(SceneConst::guard));
    Tick();
    EXPECT_TRUE(Game().IsGuardMode());
    EXPECT_FALSE(PauseManager::Instance().GetPaused());
}

TEST_F(ModeSelectorTest, GuardHasNoChineseNameSoTheShownOneStays) {
    UserSettingManager::Instance().SetModeType(ModeSelector::kFlow);
    ModeSelector& s = Reopened();
    UserSettingManager::Instance().SelectLong(1);
    // Assigned directly, since stepping never reaches guard. UpdateText then asks for a name that
    // Chinese lacks, and that lookup raises LangKeyMissing; the selector has to survive it with
    // its text unchanged.
    ModeSelector::cur_mode = ModeSelector::kGuard;
    // A copy, not a reference, so a later change of the widget's text would show up in the
    // comparison.
    const std::string before = TextOf(s.text);
    s.UpdateText();
    EXPECT_EQ(TextOf(s.text), before);
}

// Flow opens when bought or with the bird's first hurt; the menu's button shows from the next frame.
TEST_F(UiTest, TheMenusFlowButtonShowsExactlyWhileFlowIsOpenAndFliesThere) {
    struct Case {
        bool bought;
        int hurt;
        bool shown;
    };
    // The last case closes Flow again after it was open, which shows that the button also hides
    // and does not merely appear once.
    for (const Case c : {Case{false, 0, false}, Case{false, 1, true}, Case{true, 0, true}, Case{false, 0, false}}) {
        UserSettingManager::Instance().zenEnable = c.bought;
        RecordManager::Instance().injured = c.hurt;
        Tick();
        EXPECT_EQ(ShownNamed("ZenBtn"), c.shown) << c.bought << " " << c.hurt;
    }
    RecordManager::Instance().injured = 1;
    Tick();
    // Invokes the button's own handler, so its wiring to the Flow scene is tested along with its
    // visibility.
    engine.Find("ZenBtn")->GetComponent<Button>()->onClick.Invoke();
    ASSERT_TRUE(TickUntilScene(SceneConst::flow));
    Tick();
    EXPECT_TRUE(Game().IsZen());
}

// ---- panels by state, game over and revive

TEST_F(UiTest, MenuThenPlayScreenThenGameOverAfterSixTenths) {
    EXPECT_TRUE(Shown(Ui().gameEntryUI));
    EXPECT_FALSE(Shown(Ui().gameplayUI));
    PlayJourney();
    EXPECT_TRUE(Shown(Ui().gameplayUI));
    EXPECT_FALSE(Shown(Ui().gameEntryUI));

    Die();
    Seconds(0.5);
    EXPECT_FALSE(Shown(Ui().gameOverUI)) << "not at once";
    EXPECT_TRUE(Shown(Ui().gameplayUI));
    // Together 0.65 seconds since the death; the two rounds of checks place the switch between 0.5
    // and 0.65 seconds.
    Seconds(0.15);
    EXPECT_TRUE(Shown(Ui().gameOverUI));
    EXPECT_FALSE(Shown(Ui().gameplayUI));
    EXPECT_TRUE(PauseManager::Instance().GetPaused());
}

TEST_F(UiTest, ReviveIsOfferedOncePerRun) {
    PlayJourney();
    Die();
    Seconds(0.7);
    GameOverUI& over = *engine.FindObjectOfType<GameOverUI>(true);
    EXPECT_TRUE(Shown(over.reviveBtn));
    EXPECT_TRUE(Shown(over.straightGemBtn));

    // Runs the reward itself, with no button pressed. The round must go on in the same run, so
    // that the second death below still knows of this revive.
    RewardDoManager::DoRevive();
    Tick();
    EXPECT_TRUE(Game().IsPlaying());
    EXPECT_TRUE(Shown(Ui().gameplayUI));
    EXPECT_FALSE(Shown(Ui().gameOverUI));
    EXPECT_FALSE(PauseManager::Instance().GetPaused());
    EXPECT_EQ(CurrentPlayRecordManager::Instance().revive_cnt, 1);

    Seconds(2);  // the time scale ramps back up
    Die();
    Seconds(0.7);
    ASSERT_TRUE(Shown(Ui().gameOverUI));
    EXPECT_FALSE(Shown(over.reviveBtn)) << "the run had its revive";
}

// ---- pause, settings and their tabs

std::vector<int> ShownTabs(const ButtonGroup& group) {
    std::vector<int> shown;
    for (const Ref<ButtonTaggleHolder>& h : group.buttonHolders) {
        if (h.Get() && h.Get()->gameObject().activeInHierarchy()) shown.push_back(h.Get()->idx);
    }
    return shown;
}

ButtonGroup& SettingTabs(Engine& engine) {
    for (ButtonGroup* g : engine.FindObjectsOfType<ButtonGroup>(true)) {
        if (g->type == ButtonGroup::kSetting) return *g;
    }
    // Throws because the fatal assertions of GoogleTest work only in functions returning void, and
    // this one returns a reference.
    throw std::runtime_error("no settings tabs");
}

// Only the selected tab's page is open.
std::vector<int> OpenPages(Engine& engine) {
    std::vector<int> open;
    for (PannelIdx* page : engine.FindObjectsOfType<PannelIdx>(true)) {
        // The name prefix picks out the settings pages, so any other object carrying a PannelIdx
        // is not counted.
        if (page->gameObject().activeInHierarchy() && page->gameObject().name().starts_with("SettingPage")) open.push_back(page->idx);
    }
    return open;
}

TEST_F(UiTest, SettingsFromTheMenuShowTabsTwoToFiveWithFourOpen) {
    SettingsUi().ShowMainSetting();
    EXPECT_TRUE(Shown(Ui().gameSettingUI));
    EXPECT_FALSE(Shown(Ui().gameEntryUI));
    EXPECT_FALSE(PauseManager::Instance().GetPaused()) << "the menu keeps running behind its settings";
    ButtonGroup& tabs = SettingTabs(engine);
    EXPECT_EQ(ShownTabs(tabs), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(tabs.selected(), 4);
    EXPECT_EQ(OpenPages(engine), std::vector<int>{4});
    EXPECT_TRUE(ShownNamed("ReturnFromMain"));
    EXPECT_FALSE(ShownNamed("ToMain"));
    // OffOther selects the given tab and closes the page of the one before, here 4.
    tabs.OffOther(2);
    EXPECT_EQ(OpenPages(engine), std::vector<int>{2});
    EXPECT_TRUE(ShownNamed("DeleteDataArea"));
    EXPECT_FALSE(ShownNamed("HealthBtn"));

    Ui().OnBack();  // Escape or the east button
    EXPECT_FALSE(Shown(Ui().gameSettingUI));
    EXPECT_TRUE(Shown(Ui().gameEntryUI));
}

TEST_F(UiTest, PauseInJourneyShowsTabsOneToThreeWithOneOpen) {
    PlayJourney();
    Ui().OnPauseKey();
    EXPECT_TRUE(PauseManager::Instance().GetPaused());
    EXPECT_TRUE(Shown(Ui().gameSettingUI));
    EXPECT_FALSE(Shown(Ui().gameplayUI));
    // The same group of tabs as in the menu's settings; the game state alone decides which are
    // shown and which is open.
    ButtonGroup& tabs = SettingTabs(engine);
    EXPECT_EQ(ShownTabs(tabs), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(tabs.selected(), 1);
    EXPECT_TRUE(ShownNamed("Return"));
    EXPECT_TRUE(ShownNamed("ToMain"));
    EXPECT_FALSE(ShownNamed("ReturnFromMain"));

    // The settings list by state: the bar switch is for Journey, clearing data for the menu.
    tabs.OffOther(2);
    EXPECT_TRUE(ShownNamed("HealthBtn"));
    EXPECT_FALSE(ShownNamed("DeleteDataArea"));
    EXPECT_FALSE(ShownNamed("TutorialBtn"));

    // The same key closes what it opened, so the pause and the panel must end together.
    Ui().OnPauseKey();
    EXPECT_FALSE(PauseManager::Instance().GetPaused());
    EXPECT_FALSE(Shown(Ui().gameSettingUI));
    EXPECT_TRUE(Shown(Ui().gameplayUI));
}

// Journey shows all of its play screen; Flow keeps the bars and the status off; the story keeps the
// round's figures off as well, for it counts nothing, and the weather dice with them, for it holds
// its own clock. Each screen stays so through the settings
// and back, which turn the bars and the status on as they open.
TEST_F(UiTest, EachModesPlayScreenShowsItsOwnAreasAndKeepsThemThroughAPause) {
    struct Case {
        const char* mode;
        void (UIManager::*play)();
        int scene;
        bool barsAndStatus;
        bool figures;
    };
    // Each mode is started by its own UIManager method, held as a member pointer, so one loop can
    // cover all three.
    for (const Case& c : {Case{"journey", &UIManager::PlayBtn, SceneConst::voyage, true, true},
                          Case{"flow", &UIManager::PlayZen, SceneConst::flow, false, true},
                          Case{"story", &UIManager::PlayStory1, SceneConst::Story1, false, false}}) {
        // Enabled for every mode, so a hidden dice button in the story comes from the mode and not
        // from a locked dice.
        UserSettingManager::Instance().diceEnable = true;
        (Ui().*c.play)();
        ASSERT_TRUE(TickUntilScene(c.scene)) << c.mode;
        Tick();
        for (const char* moment : {"start", "after a pause"}) {
            EXPECT_TRUE(ShownNamed("PauseBtn")) << c.mode << " " << moment;
            EXPECT_EQ(ShownNamed("ShowHealthAndEnegyBarArea"), c.barsAndStatus) << c.mode << " " << moment;
            EXPECT_EQ(ShownNamed("PlayStatusArea"), c.barsAndStatus) << c.mode << " " << moment;
            EXPECT_EQ(ShownNamed("Distance"), c.figures) << c.mode << " " << moment;
            EXPECT_EQ(ShownNamed("MissionLines"), c.figures) << c.mode << " " << moment;
            EXPECT_EQ(ShownNamed("DiceBtn"), c.figures) << c.mode << " " << moment;
            // Pausing and resuming at the end of each moment sets up the second round of checks;
            // the pause after the second round is simply undone before leaving.
            Ui().OnPauseKey();
            ASSERT_TRUE(Shown(Ui().gameSettingUI)) << c.mode;
            Ui().OnPauseKey();
            Tick();
        }
        // Each mode starts from the menu, so the next case does not inherit the areas this one
        // turned on or off.
        Ui().ReturnToMain();
        ASSERT_TRUE(TickUntilScene(SceneConst::main)) << c.mode;
        Tick();
    }
}

// Needs no running game: SettingTabsFor is static and works from the state number alone.
TEST(SettingTabsTable, ByState) {
    struct Case {
        GameState state;
        std::vector<int> shown;
        int selected;
    };
    // The selected tab is always one of those shown. It is the first of them except in Entry,
    // which opens 4 out of 2 to 5.
    for (const Case& c : {Case{GameState::Entry, {2, 3, 4, 5}, 4}, Case{GameState::Playing, {1, 2, 3}, 1},
                          Case{GameState::Zen, {1, 2}, 1}, Case{GameState::Galaxy, {0, 2}, 0},
                          Case{GameState::Guard, {0, 1, 2, 3}, 0}, Case{GameState::GameOver, {0, 1, 2, 3}, 0}}) {
        const ButtonGroup::Tabs tabs = ButtonGroup::SettingTabsFor(int(c.state));
        EXPECT_EQ(tabs.shown, c.shown) << int(c.state);
        EXPECT_EQ(tabs.selected, c.selected) << int(c.state);
    }
}

// ---- cool-downs

TEST_F(UiTest, AButtonCoolDownFillsWhilePausedTheDiceDoesNot) {
    PlayJourney();
    Ui().TagglePause();
    ASSERT_TRUE(PauseManager::Instance().GetPaused());
    Tick(3);  // the time scale has reached 0

    Button* reward = engine.FindIncludingInactive("HealthBtn")->GetComponentInChildren<Button>(true);
    ButtonManager::Instance().BtnCool(reward, 1.0f);
    EXPECT_FALSE(reward->interactable);
    Button* dice = engine.FindIncludingInactive("PlayBtn")->GetComponent<Button>();
    // The dice cool-down acts on whichever button DiceBtn refers to; here it is given the menu's
    // play button.
    ShopUi().DiceBtn = dice;
    ShopUi().DiceBtnCooling();
    EXPECT_FALSE(dice->interactable);
    EXPECT_FLOAT_EQ(dice->GetComponent<Image>()->alpha(), 0.5f);

    Seconds(0.5);
    const float half = reward->GetComponent<Image>()->fillAmount;
    // Half of a one-second cool-down has passed, so the fill is near 0.5; the margin of 0.15
    // leaves room for frame steps.
    EXPECT_GT(half, 0.35f);
    EXPECT_LT(half, 0.65f);
    EXPECT_FLOAT_EQ(dice->GetComponent<Image>()->fillAmount, 0.0f) << "game time stands still";
    // 0.5 and 0.6 make 1.1 seconds of real time, enough for the one-second cool-down, while the
    // dice has not moved in game time.
    Seconds(0.6);
    EXPECT_TRUE(reward->interactable);
    EXPECT_FLOAT_EQ(reward->GetComponent<Image>()->fillAmount, 1.0f);
    EXPECT_FALSE(dice->interactable);

    // Restarting a button's cool-down replaces the running one.
    ButtonManager::Instance().BtnCool(reward, 10.0f);
    // If the 10-second cool-down still ran, the button would stay off well beyond the 0.3 seconds
    // waited here.
    ButtonManager::Instance().BtnCool(reward, 0.2f);
    Seconds(0.3);
    EXPECT_TRUE(reward->interactable);
}

// ---- weather dice

TEST_F(UiTest, TheDiceWithNineGemsSaysNotEnoughWithTenAsksAndPays) {
    CoinManager& coins = CoinManager::Instance();
    // One gem short of the price of 10. The refusal uses the dialog without a choice, and closing
    // it must leave all nine.
    coins.AddCoins(9);
    ShopUi().RtnWeather();
    EXPECT_TRUE(Ui().cancelShow.Get()->IsShown());
    EXPECT_FALSE(Ui().alertShow.Get()->IsShown());
    EXPECT_EQ(TextOf(Ui().cancelShow.Get()->head), "Weather Dice");
    EXPECT_EQ(TextOf(Ui().cancelShow.Get()->msg), "You do not have enough gem");
    Ui().cancelShow.Get()->Close();
    EXPECT_EQ(coins.Coins, 9);

    coins.AddCoins(1);
    // Set before the throw, because the cool-down that follows the payment disables the button
    // DiceBtn refers to.
    Button* dice = engine.FindIncludingInactive("ShopBtn")->GetComponent<Button>();
    ShopUi().DiceBtn = dice;
    ShopUi().RtnWeather();
    AlertShow& alert = *Ui().alertShow.Get();
    ASSERT_TRUE(alert.IsShown());
    EXPECT_EQ(TextOf(alert.head), "Change Weather");
    EXPECT_EQ(TextOf(alert.msg), "Are you going to consume 10 gem?");
    alert.Confirm();
    // Payment happens inside Confirm: both the count and the stored value are already 0 before the
    // next tick.
    EXPECT_EQ(coins.Coins, 0);
    EXPECT_EQ(store.GetInt(StoreKey::crystal_cnt), 0);
    Tick();
    EXPECT_FALSE(dice->interactable) << "the 20-second cool-down starts on the next frame";
    Seconds(20.1);
    EXPECT_TRUE(dice->interactable);
}

// ---- message board

TEST_F(UiTest, MessageBoardQueuesEachTextOnceAndFadesItInAndOut) {
    PlayJourney();
    TextShowController& board = *engine.FindObjectOfType<TextShowController>(true);
    // Starting the first Journey queues the tutorial's lines; they are cleared so that the queue
    // sizes below count just this test's texts.
    board.Clean();
    board.QueueToShow("a");
    board.QueueToShow("a");
    board.QueueToShow("b");
    EXPECT_EQ(board._queue.size(), 2u) << "a text already waiting is not queued again";
    Seconds(2.1);  // the cleaned board fades out first
    EXPECT_EQ(board.shownText(), "a");
    board.QueueToShow("a");
    // "a" left the queue when it went on the board, so the one still waiting is "b".
    EXPECT_EQ(board._queue.size(), 1u) << "the text on the board is not queued again";

    const Text& text = *board._text_board.Get();
    Seconds(1.5);
    EXPECT_NEAR(text.alpha(), 0.5f, 0.05f) << "a 3-second fade-in";
    Seconds(6);
    EXPECT_GT(text.alpha(), 0.95f) << "held for about 8 seconds";
    EXPECT_EQ(board.shownText(), "a");
    // 1.5, 6 and 4 make 11.5 seconds on the board, which is past the 3 seconds of fading in and
    // about 8 of holding.
    Seconds(4);
    EXPECT_LT(text.alpha(), 1.0f) << "fading out";
    Seconds(2.5);
    EXPECT_EQ(board.shownText(), "b") << "the next text once the board is clear";

    // Clearing acts at once, without a tick: queue, text and opacity are all gone in the checks
    // that follow.
    board.Clean();
    EXPECT_TRUE(board._queue.empty());
    EXPECT_EQ(board.shownText(), "");
    EXPECT_FLOAT_EQ(text.alpha(), 0.0f);
}

TEST_F(UiTest, JourneyTutorialQueuesItsThreeLines) {
    PlayJourney();  // the first round shows the tutorial
    TextShowController& board = *engine.FindObjectOfType<TextShowController>(true);
    Seconds(2.1);
    EXPECT_EQ(board.shownText(), "Fly forward...");
    // The first of the three lines is already on the board and no longer in the queue, so two
    // remain, in the order they will be shown.
    ASSERT_EQ(board._queue.size(), 2u);
    EXPECT_EQ(board._queue[0], "Avoid blood wisps...");
    EXPECT_EQ(board._queue[1], "How far could you fly");
}

// ---- clear game data and the test switch

TEST_F(UiTest, ClearGameDataAsksFirst) {
    CoinManager::Instance().AddCoins(50);
    // Only opens the dialog; the 50 gems must still be there until Confirm runs.
    SettingsUi().ResetData();
    AlertShow& alert = *Ui().alertShow.Get();
    ASSERT_TRUE(alert.IsShown());
    EXPECT_EQ(TextOf(alert.head), "Clean Game Data");
    EXPECT_EQ(CoinManager::Instance().Coins, 50);
    alert.Confirm();
    EXPECT_EQ(CoinManager::Instance().Coins, 0);
    EXPECT_EQ(UserSettingManager::Instance().langSelect, UserSettingManager::defaultLang);
    // The search includes inactive objects, since the page with the sliders need not be open when
    // the data is cleared.
    for (VolumeShow* volume : engine.FindObjectsOfType<VolumeShow>(true)) {
        EXPECT_FLOAT_EQ(volume->slider.Get()->value(), 0.5f) << "the sliders show the cleared volumes";
    }
}

TEST_F(UiTest, HiddenTestSwitchCountsTapsForTenSeconds) {
    BackGroundInit& init = *engine.FindObjectOfType<BackGroundInit>(true);
    TestSwitch& testSwitch = *Ui().GetComponent<TestSwitch>();
    // The taps only raise a counter, and CheatCheck then acts on it: three set Test2 and the
    // reward but leave Test off.
    for (int i = 0; i < 3; ++i) testSwitch.TestCheat();
    testSwitch.CheatCheck();
    EXPECT_TRUE(init.Test2);
    EXPECT_FALSE(init.Test);
    EXPECT_EQ(init.StraightReward, 10000);
    // The count falls back to 0 after ten seconds, so taps spread over a longer time do not add
    // up.
    Seconds(10.1);
    EXPECT_EQ(testSwitch.cheat_cnt, 0);
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// ---- the pause button and the slide-in

TEST_F(UiTest, ThePauseButtonFadesInFlowAndComesBackTwice) {
    Ui().PlayZen();
    ASSERT_TRUE(TickUntilScene(SceneConst::flow));
    Tick();
    ASSERT_TRUE(Game().IsZen());
    Button& pause = *engine.FindIncludingInactive("PauseBtn")->GetComponent<Button>();
    // Reads the button's normal colour afresh on each call, for that is the value the fade
    // changes.
    const auto alpha = [&] { return pause.colors.normalColor.a; };
    Seconds(4.9);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    // Now at 5.95 seconds. With the fade starting at 5 and taking 0.01 per step, nine or ten steps
    // leave 0.91 or 0.9, both inside the tolerance.
    Seconds(1.05);  // ten steps of 0.1 s
    EXPECT_NEAR(alpha(), 0.9f, 0.015f);
    // At 13.95 seconds nearly nine seconds of fading have left about 0.1, shortly before the
    // return at 15.
    Seconds(8);
    EXPECT_LT(alpha(), 0.2f);
    Seconds(1.1);
    EXPECT_GT(alpha(), 0.95f) << "back at 15 s";
    Seconds(10);
    EXPECT_GT(alpha(), 0.95f) << "back again at 25 s";
}

TEST_F(UiTest, ThePauseButtonCannotBePressedOnceTheRunIsOver) {
    PlayJourney();
    Button& pause = *engine.FindIncludingInactive("PauseBtn")->GetComponent<Button>();
    // Flow begins to fade at 5 seconds, so 6 is late enough to see that Journey does not.
    Seconds(6);
    EXPECT_FLOAT_EQ(pause.colors.normalColor.a, 1.0f) << "no fading in Journey";
    EXPECT_TRUE(pause.interactable);
    Die();
    Tick();
    EXPECT_FALSE(pause.interactable);
}

TEST_F(UiTest, TheTitleSlidesUpIntoPlace) {
    engine.BeginBuild();
    GameObject* o = CreateUiObject(engine, "Slide", nullptr);
    auto* slide = o->AddComponent<EnterAnimation>();
    engine.EndBuild();
    // Read before any tick: the offset of -70 is applied as the object wakes at EndBuild, so the
    // title is not seen in its final place first.
    EXPECT_FLOAT_EQ(o->transform().localPosition().y, -70.0f);
    Seconds(2);
    const float early = o->transform().localPosition().y;
    EXPECT_GT(early, -70.0f);
    Seconds(20);
    EXPECT_NEAR(o->transform().localPosition().y, 0.0f, 0.01f);
    // After 22 seconds the animation's own clock must have reached its total, so the rest position
    // is its end and not a point on the way.
    EXPECT_GE(slide->_lastTime, float(slide->_totalTime));
}

// The settings' performance switch reaches the renderer, which steps its glow and samples down.
TEST_F(UiTest, PerformanceSavingReachesTheRenderer) {
    // The render scene is installed before the switch is used, so there is a renderer for the
    // change to reach.
    RenderScene& render = RenderScene::Install(engine);
    const bool before = UserSettingManager::Instance()._PerformSavetOn;
    SettingsUi().TagglePerformance();
    // Compared with the value found at the start, so the test holds for either default, and the
    // second toggle puts the setting back.
    EXPECT_EQ(render.settings.performanceSaving, !before);
    SettingsUi().TagglePerformance();
    EXPECT_EQ(render.settings.performanceSaving, before);
}

}  // namespace
}  // namespace qv::test
