/*
 * Drives the panels, dialogs, pause and focus of the current scene. Between OnEnable() and
 * OnDisable() it listens to the game state, the energy shortage signal and the back key: a play
 * state brings the play screen up at once, game over brings its panel after a delay. The modes set
 * two flags, which KeepModeAreasOff() applies again after calls that may have turned the areas on.
 * RefocusCurrent() derives the focus from the dialogs and panels active at that moment, so it has
 * to run after the switching is done.
 */
#include "game/ui/ui_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/frame/music.hpp"
#include "engine/input/input.hpp"
#include "game/flight/desktop_controls.hpp"
#include "game/flight/double_joystick_manager.hpp"
#include "game/flight/health_signals.hpp"
#include "game/frame/mode_table.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/background_init.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/pause_manager.hpp"
#include "game/progress/round_commit.hpp"
#include "game/ui/heat_score_ui_manager.hpp"
#include "game/progress/record_manager.hpp"
#include "game/progress/round_score_manager.hpp"
#include "game/ui/button_group.hpp"
#include "game/ui/cooling_fill.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/lang_manager.hpp"
#include "game/profile/user_setting_manager.hpp"
#include "game/ui/volume_show.hpp"
#include "game/frame/sky.hpp"
#include "game/ui/not_enough_enegy.hpp"
#include "game/ui/setting_ui_manager.hpp"
#include "game/ui/shop_panel_manager.hpp"

namespace qv {

namespace {

using D = DescContent;

// A reference that resolves to null is skipped, so a scene may leave out panels it does not use.
void SetActive(const ObjectRef& ref, bool active) {
    if (GameObject* o = ref.Get()) o->SetActive(active);
}
// Asks for the whole hierarchy: a panel switched on under a hidden parent does not count as open.
bool IsActive(const ObjectRef& ref) {
    const GameObject* o = ref.Get();
    return o && o->activeInHierarchy();
}

GameManager& Game() { return GameManager::Instance(); }

bool IsPlayState(GameState s) {
    return s == GameState::Playing || s == GameState::Zen || s == GameState::Galaxy || s == GameState::Guard ||
           s == GameState::Story;
}


// Gives null for a missing or hidden root and for one without a usable control; RefocusCurrent()
// passes that null on, which leaves nothing focused.
Selectable* FirstSelectableIn(const GameObject* root) {
    if (!root || !root->activeInHierarchy()) return nullptr;
    for (Selectable* s : root->GetComponentsInChildren<Selectable>()) {
        if (s->IsInteractable()) return s;
    }
    return nullptr;
}

}  // namespace

// Null both without an engine and without a manager in the scene, so callers have to test the
// result.
UIManager* UIManager::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindObjectOfType<UIManager>(true) : nullptr;
}

void UIManager::AwakeInit() {
    // The flight controls' pause key goes through the panels, so the settings show with it.
    DesktopControls::pauseKey = [] {
        // Looked up at each press rather than captured, because the static pauseKey can outlive
        // this manager. Without a manager the game still pauses, only without panels.
        if (UIManager* ui = UIManager::Current()) ui->OnPauseKey();
        else PauseManager::Instance().Taggle();
    };
}

// A dialog whose object is missing leaves its handle as it was, and the calls that show the alert
// and cancel dialogs return quietly on a null handle.
void UIManager::Start() {
    if (GameObject* o = AlertShowUI.Get()) alertShow = o->GetComponent<AlertShow>();
    if (GameObject* o = CancelShowUI.Get()) cancelShow = o->GetComponent<CancelShow>();
    if (GameObject* o = GemOrAdsShowUI.Get()) gemOrAdsShow = o->GetComponent<GemOrAdsShow>();
    if (GameObject* o = GemNoAdsShowUI.Get()) gemNoAdsShow = o->GetComponent<GemNoAdsShow>();
    SetActive(EntryCanvas, true);
}

// The lambdas capture this, so each registration made here has its removal in OnDisable().
void UIManager::OnEnable() {
    stateChanged_ = GameManager::AddGameStateChanged([this](GameState s) { GameManager_GameStateChanged(s); });
    noEnegy_ = HealthSignals::noEnegy.Add([this] { ShowNotEnoughEnegy(); });
    if (UiSystem* ui = UiSystem::Current()) backListener_ = ui->eventSystem().onBack.AddListener([this] { OnBack(); });
}

void UIManager::OnDisable() {
    stateChanged_.Cancel();
    noEnegy_.Cancel();
    // The waiting job captures this as well and would otherwise still put up the game-over panel
    // after the manager is disabled.
    gameOverJob_.Stop();
    // An id of 0 stands for no listener, as when there was no UiSystem in OnEnable().
    if (UiSystem* ui = UiSystem::Current(); ui && backListener_) ui->eventSystem().onBack.RemoveListener(backListener_);
    backListener_ = 0;
}

void UIManager::OnDestroy() {
    gameOverJob_.Stop();
}

void UIManager::Update() {
    // A scene started on its own (without the loading scene's managers) shows its panels as built.
    Engine& engine = Engine::Current();
    // Both searches run only while their reference is empty, so a manager that appears later is
    // still picked up.
    if (!settings_) settings_ = engine.FindObjectOfType<UserSettingManager>(true);
    if (!startUp_) startUp_ = engine.FindObjectOfType<BackGroundInit>(true);
    const UserSettingManager* settings = settings_.Get();
    // Compares the object's own flag: under a hidden parent the hierarchy flag would differ every
    // frame and SetActive() would be called again and again.
    if (GameObject* bar = HealthEnegyBar.Get(); bar && settings && bar->activeSelf() != settings->healthBarOn) {
        bar->SetActive(settings->healthBarOn);
    }
    const BackGroundInit* init = startUp_.Get();
    // Without a BackGroundInit this counts as no test, and both areas are switched off.
    const bool test = init && init->Test;
    for (const ObjectRef* area : {&PictureArea, &TestButtonArea}) {
        if (GameObject* o = area->Get(); o && o->activeSelf() != test) o->SetActive(test);
    }
}

// ---- panels by state

void UIManager::GameManager_GameStateChanged(GameState state) {
    Music().FollowGameState(state);
    if (IsPlayState(state)) {
        // A new run can start within the 0.6 s delay; stopping the job keeps the game-over panel
        // from coming up over it.
        gameOverJob_.Stop();
        ShowGamePlayUI();
    } else if (state == GameState::GameOver) {
        // Restarted rather than added to, so repeated game-over changes give one panel, timed from
        // the latest.
        gameOverJob_.Stop();
        gameOverJob_ = AsyncUtil::Delay(kGameOverDelay, [this] { ShowGameOverUI(); });
    }
}

void UIManager::ShowGamePlayUI() {
    SetActive(gameplayUI, true);
    SetActive(gameOverUI, false);
    SetActive(gameSettingUI, false);
    SetActive(gameEntryUI, false);
    SetActive(gameShopUI, false);
    KeepModeAreasOff();
    PauseManager::Instance().NoPause();
    // Last, because the focus depends on which panels are active by now.
    RefocusCurrent();
}

// Unlike the overload without arguments, this leaves the other panels, the pause and the focus
// alone. It turns the bars and the status on for any mode, so KeepModeAreasOff() has to come after
// them to take them away again where the mode hides them.
void UIManager::ShowGamePlayUI(bool active) {
    SetActive(gameplayUI, active);
    SetActive(DeleteDataArea, false);
    SetActive(ShowHealthAndEnegyBarArea, true);
    SetActive(PlayStatusArea, true);
    KeepModeAreasOff();
}

void UIManager::ZenModeUI() {
    SetActive(gameplayingUI, true);
    SetActive(DeleteDataArea, false);
    // Nothing in this class clears the flag, so the areas are kept off for the rest of this
    // manager's life.
    hidesPlayAreas_ = true;
    KeepModeAreasOff();
}
void UIManager::GalaxyModeUI() { ZenModeUI(); }
void UIManager::GuardModeUI() { ZenModeUI(); }

void UIManager::StoryModeUI() {
    ShowGamePlayUI();
    // Set before ZenModeUI(), whose KeepModeAreasOff() then applies both flags in one go.
    hidesRoundFigures_ = true;
    ZenModeUI();
}

// Only switches areas off and does nothing while both flags are false, so it can be called in any
// mode.
void UIManager::KeepModeAreasOff() {
    if (hidesPlayAreas_) {
        SetActive(ShowHealthAndEnegyBarArea, false);
        SetActive(PlayStatusArea, false);
    }
    if (hidesRoundFigures_) SetActive(RoundFiguresArea, false);
}

void UIManager::ShowMainEntry() {
    SetActive(gameplayUI, false);
    SetActive(gameOverUI, false);
    SetActive(gameSettingUI, false);
    SetActive(gameShopUI, false);
    SetActive(gameEntryUI, true);
    SetActive(DeleteDataArea, true);
    RefocusCurrent();
}

// Hides panels but does not turn the entry panel on; ShowEntryUI(true) or ShowMainEntry() does
// that.
void UIManager::ShowGameEntryUI() {
    SetActive(gameplayUI, false);
    SetActive(gameOverUI, false);
    SetActive(gameSettingUI, false);
}

void UIManager::ShowEntryUI(bool active) { SetActive(gameEntryUI, active); }

void UIManager::ShowGameOverUI() {
    SetActive(gameplayUI, false);
    SetActive(gameOverUI, true);
    SetActive(gameEntryUI, false);
    SetActive(gameSettingUI, false);
    // The pause holds under the panel until a play state runs ShowGamePlayUI(), which lifts it.
    PauseManager::Instance().Pause();
    RefocusCurrent();
}

// ---- scene flow

void UIManager::AfterPlayStart() {
    // The new scene's state change unpauses.
    PauseManager::Instance().Pause();
}

void UIManager::PlayBtn() {
    ButtonSound();
    GameManager& game = Game();
    // A stored mode that no row starts plays Journey.
    const ModeRow* mode = ModeByType(UserSettingManager::Instance().mode_type);
    // The fallback is dereferenced without a test, so the mode table must keep a row of type 0.
    game.StartMode(mode ? *mode : *ModeByType(0));
    AfterPlayStart();
}

void UIManager::PlayStory1() {
    Game().StartStory1();
    AfterPlayStart();
}

void UIManager::PlayZen() {
    Game().StartZen();
    AfterPlayStart();
}

void UIManager::RestartBtn(float /*delay*/) {
    RoundCommit::Commit();
    Game().StartGamePlay();
}


void UIManager::ReturnToMain() {
    if (Game().IsGalaxy()) {
        // The sky clock goes back to the hour before Galaxy, and the sky to its start-up state on
        // the next frame.
        Sky().BackToPreGalaxyTime();
        // The callback captures nothing and finds BackGroundInit when it runs, so it does not need
        // this manager to exist a frame later.
        Engine::Current().scheduler().NextFrame([] {
            if (BackGroundInit* init = Engine::Current().FindObjectOfType<BackGroundInit>(true)) init->InitSky();
        });
    }
    RoundCommit::Commit();
    Game().ToMain();
}

// ---- pause, settings, shop

BigPannelShowControl* UIManager::Big() const { return GetComponent<BigPannelShowControl>(); }

void UIManager::TagglePause() {
    PauseManager& pause = PauseManager::Instance();
    // Read before Taggle() flips it: the old state decides whether the settings come down or go
    // up. Without a BigPannelShowControl the game still pauses, only without the panel.
    if (pause.GetPaused()) {
        SetActive(gameSettingUI, false);
        SetActive(gameplayUI, true);
        KeepModeAreasOff();
    } else if (BigPannelShowControl* big = Big()) {
        big->ShowSetting(Game().IsMainEntry());
    }
    pause.Taggle();
    RefocusCurrent();
}

// ---- dialogs

void UIManager::ShowAlertUIWithTitl(const std::string& title, const std::string& msg, AlertShow::Proceed proceed) {
    AlertShow* dialog = alertShow.Get();
    // Without the dialog the request is dropped and proceed is not run.
    if (!dialog) return;
    dialog->Fill(title, msg);
    // Replaced on each call, so confirming runs the callback of the latest question.
    dialog->proceed = std::move(proceed);
    dialog->Show();
    RefocusCurrent();
}

void UIManager::ShowCancelUIWithTitle(const std::string& title, const std::string& msg) {
    CancelShow* dialog = cancelShow.Get();
    if (!dialog) return;
    dialog->Fill(title, msg);
    dialog->Show();
    RefocusCurrent();
}

void UIManager::ShowNotEnoughEnegy() {
    GameObject* area = EnegyShowArea.Get();
    if (NotEnoughEnegy* blink = area ? area->GetComponentInChildren<NotEnoughEnegy>(true) : nullptr) blink->DoNotEnoughEnegy();
}

void UIManager::PressPopBtn() {
    if (DoubleJoystickManager* sticks = DoubleJoystickManager::Instance()) sticks->Click();
}

void UIManager::HeatScoreClean() {
    if (HeatScoreUIManager* list = HeatScoreUIManager::Instance()) list->Clean();
}

void UIManager::AddHeatScore(int score, int multi) {
    if (HeatScoreUIManager* list = HeatScoreUIManager::Instance()) list->AddScore(score, multi);
}

// ---- the rest

void UIManager::RateAppBtn() {
    // The desktop build has no store page to open.
    Log::Info("RateAppBtn");
}

void UIManager::ButtonSound() { Music().ButtonSound(); }

// ---- keyboard and gamepad

DialogShow* UIManager::TopDialog() const {
    // The order is the priority: with an alert and an offer both shown, the alert takes the focus
    // and is closed first.
    for (DialogShow* d : std::initializer_list<DialogShow*>{alertShow.Get(), cancelShow.Get(), gemOrAdsShow.Get(),
                                                           gemNoAdsShow.Get()}) {
        if (d && d->IsShown()) return d;
    }
    return nullptr;
}

GameObject* UIManager::OpenPanel() const {
    // Again in order of priority, so settings opened over the game-over panel win. gameplayUI is
    // not in the list, so plain flight counts as no open panel.
    for (const ObjectRef* p : {&gameSettingUI, &gameShopUI, &roleUI, &gameOverUI, &gameEntryUI}) {
        if (IsActive(*p)) return p->Get();
    }
    return nullptr;
}

void UIManager::RefocusCurrent() {
    UiSystem* ui = UiSystem::Current();
    if (!ui) return;
    DialogShow* dialog = TopDialog();
    GameObject* top = dialog ? &dialog->gameObject() : OpenPanel();
    // When the top dialog has no usable control the focus is cleared; it does not fall through to
    // the panel below.
    ui->eventSystem().SetSelected(FirstSelectableIn(top));
}

void UIManager::OnBack() {
    const bool inMenu = Game().IsMainEntry();
    // In a play scene Escape is the flight controls' pause key, which closes dialogs itself.
    if (!inMenu) {
        const UiSystem* ui = UiSystem::Current();
        // Keeps one press from acting twice: with a dialog open, this method could close it and
        // OnPauseKey() would then find none and pause the game.
        if (ui && ui->input().GetKeyDown(Key::Escape)) return;
    }
    if (DialogShow* dialog = TopDialog()) {
        dialog->Close();
        return;
    }
    if (!inMenu) {
        // The east button flicks while flying; on the pause panel it resumes.
        if (PauseManager::Instance().GetPaused() && IsActive(gameSettingUI)) TagglePause();
        return;
    }
    SettingUIManager* settings = SettingUIManager::Instance();
    ShopPanelManager* shop = ShopPanelManager::Instance();
    // Same order as in OpenPanel(), so back leaves the panel that holds the focus.
    if (IsActive(gameSettingUI) && settings) settings->ReturnToMainFromMainSetting();
    else if (IsActive(gameShopUI) && shop) shop->ReturnToMainFromMainShop();
    else if (IsActive(roleUI) && settings) settings->ReturnToMainFromRole();
}

void UIManager::OnPauseKey() {
    const GameManager& game = Game();
    if (game.IsMainEntry()) return;  // the menu's Escape is the back key
    // Tested before game over, so a dialog shown over the game-over panel can still be closed with
    // this key.
    if (DialogShow* dialog = TopDialog()) {
        dialog->Close();
        return;
    }
    if (game.IsGameOver()) return;
    TagglePause();
}

}  // namespace qv
