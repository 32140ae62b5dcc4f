#pragma once
#include <functional>
#include <string>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "game/frame/callback_list.hpp"
#include "game/frame/game_state.hpp"
#include "game/frame/singletons.hpp"
#include "game/ui/ui_dialogs.hpp"

namespace qv {

class BackGroundInit;
class BigPannelShowControl;
class Button;
class Image;
class UserSettingManager;

// The panels of the current scene (main menu or play scene): it is the one listener of the game
// state's changes, switches the panels with the state, shows game over, runs pause and the
// dialogs and the main menu's buttons. The settings and role panels are SettingUIManager's, the
// gem altar and the dice ShopPanelManager's, the offers and their cool-downs the rewarded
// videos', the hidden test switch a TestSwitch of its own.
class UIManager : public MonoSingletion<UIManager> {
public:
    static constexpr double kGameOverDelay = 0.6;

    ObjectRef gameplayUI;
    ObjectRef gameplayingUI;
    ObjectRef EntryCanvas;
    ObjectRef gameEntryUI;
    ObjectRef gameShopUI;
    ObjectRef roleUI;
    ObjectRef gameOverUI;
    ObjectRef gameSettingUI;
    ObjectRef pauseToPlay;
    ObjectRef AlertShowUI, CancelShowUI, GemOrAdsShowUI, GemNoAdsShowUI;
    Ref<AlertShow> alertShow;
    Ref<CancelShow> cancelShow;
    Ref<GemOrAdsShow> gemOrAdsShow;
    Ref<GemNoAdsShow> gemNoAdsShow;
    ObjectRef DeleteDataArea;
    ObjectRef ShowHealthAndEnegyBarArea, PlayStatusArea, EnegyShowArea;
    // The distance flown and the missions: what a round counts, which the story does not.
    ObjectRef RoundFiguresArea;
    ObjectRef HealthEnegyBar;
    ObjectRef PictureArea;
    ObjectRef TestButtonArea;

    // The scene's manager, or null when the scene has none.
    static UIManager* Current();

    void GameManager_GameStateChanged(GameState state);
    void ShowGamePlayUI();
    void ShowGamePlayUI(bool active);
    void ZenModeUI();
    void GalaxyModeUI();
    void GuardModeUI();
    void StoryModeUI();
    void ShowMainEntry();
    void ShowGameEntryUI();
    void ShowEntryUI(bool active);
    void ShowGameOverUI();

    void PlayBtn();
    void PlayStory1();
    void PlayZen();
    void RestartBtn(float delay = 0);
    void ReturnToMain();

    void TagglePause();

    void ShowAlertUIWithTitl(const std::string& title, const std::string& msg, AlertShow::Proceed proceed);
    void ShowCancelUIWithTitle(const std::string& title, const std::string& msg);
    // The energy row's blink, when a skill finds too little energy.
    void ShowNotEnoughEnegy();

    void PressPopBtn();
    void HeatScoreClean();
    void AddHeatScore(int score, int multi);

    void RateAppBtn();
    static void ButtonSound();

    // Keyboard and gamepad: focus on the first control of what is on top (a dialog, else the open
    // panel); nothing is focused while flying, so the fire button only plays.
    void RefocusCurrent();
    // Escape or the east button: closes the top dialog, else leaves the open menu panel.
    void OnBack();
    // The pause key of the flight controls (Escape, Start): closes the top dialog, else pauses or
    // resumes; nothing once the run is over.
    void OnPauseKey();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void AwakeInit() override;

private:
    BigPannelShowControl* Big() const;
    DialogShow* TopDialog() const;
    GameObject* OpenPanel() const;
    void AfterPlayStart();
    // Puts back off what the scene's mode keeps off its play screen (the settings' panel turns the
    // bars and the status on for Journey).
    void KeepModeAreasOff();

    bool hidesPlayAreas_ = false;
    bool hidesRoundFigures_ = false;
    Subscription stateChanged_;
    Subscription noEnegy_;
    RoutineHandle gameOverJob_;
    int backListener_ = 0;
    Ref<UserSettingManager> settings_;
    Ref<BackGroundInit> startUp_;
};

}  // namespace qv
