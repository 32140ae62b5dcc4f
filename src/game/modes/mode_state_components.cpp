/*
 * Opens the main menu, the four flying modes and the first-flight tutorial. Each start runs
 * EnterRound and shows its panels, and the flying modes also send the bird north and drop joystick
 * input left from before. The helpers look up their objects on the spot and skip the step when one
 * is missing, so a scene without an interface, a bird or a world manager still starts. The Start
 * methods set the game state ahead of EnterRound, whose reset asks the game manager whether this
 * is the main entry.
 */
#include "game/modes/mode_state_components.hpp"

#include "engine/core/engine.hpp"
#include "game/frame/music.hpp"
#include "game/frame/sky.hpp"
#include "game/creatures/small_bird_gen_manager.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/mode_table.hpp"
#include "game/modes/round_reset.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/flight/double_joystick_manager.hpp"
#include "game/flight/sprite_act_manager.hpp"
#include "game/galaxy/galaxy_manager.hpp"
#include "game/progress/record_manager.hpp"
#include "game/world/base_spawn_cube_manager.hpp"
#include "game/world/game_world_manager.hpp"
#include "game/ui/text_show_controller.hpp"
#include "game/ui/ui_manager.hpp"

// The steps that belong to the companions and the galaxy manager join these sequences where
// their comments stand, in this order.

namespace qv {

namespace {

constexpr double kSpawnGridInstantFor = 0.5;
constexpr double kFirstMenuMusicDelay = 3.0;
constexpr double kCleanAreaDelay = 2.0;
constexpr float kCompanionPercent = 3;

void SetState(GameState state) { GameManager::Instance().SetGameState(state); }

// Looked up at each call and not kept, since the bird belongs to the scene and a new round forgets
// the cached one.
SpriteActManager* BirdActions() {
    GameObject* bird = GameUtil::GetPlayer();
    return bird ? bird->GetComponentInChildren<SpriteActManager>() : nullptr;
}

void FlyNorth() {
    if (SpriteActManager* act = BirdActions()) act->Move(GameUtil::GetUp());
}

// Drags cut off by the scene change are forgotten.
void ClearJoysticks() {
    if (DoubleJoystickManager* sticks = DoubleJoystickManager::Instance()) sticks->Clear();
}

void StartMenuMusic() { Music().PlayMenu(); }

// Looked up: a scene started without the loading scene has no world manager.
GameWorldManager* WorldManager() { return Engine::Current().FindObjectOfType<GameWorldManager>(true); }

// The flag is static, so this ends instant spawning for every spawn manager at once.
void EndSpawnGridInstant() { BaseSpawnCubeManager::instant = false; }

// The mode table supplies the tutorial. A state without a row, or a row with a null tutorial such
// as Story's, shows nothing.
void ShowTutorial(GameState mode) {
    if (const ModeRow* row = ModeByState(mode); row && row->showTutorial) row->showTutorial();
}

// The scene's own panels, when it has an interface.
template <class Show>
void Interface(Show show) {
    if (UIManager* ui = UIManager::Current()) show(*ui);
}

// Galaxy and Guard have no galaxies ahead.
void GalaxySpawnerOff() {
    if (auto* galaxies = Engine::Current().FindObjectOfType<GalaxyManager>(true)) galaxies->gameObject().SetActive(false);
}

void AddCompanionBird() { SmallBirdGenManager::Instance().GenerateOne(); }

}  // namespace

// Counts 1 and 2 pass the first test, 10 and 20 the second; 3 to 9 and 11 give false. A count of 0
// is due as well.
bool TutorialDue(int roundCount) { return roundCount < 3 || roundCount % 10 == 0; }

void GameMainEntryStateManager::Start() {
    SetState(GameState::Entry);
    if (FirstEntry) {
        // The flag is static and outlives the scene, so a later return to the menu takes the other
        // branch and starts the music at once.
        FirstEntry = false;
        AsyncUtil::Delay(kSpawnGridInstantFor, EndSpawnGridInstant);
        AsyncUtil::Delay(kFirstMenuMusicDelay, StartMenuMusic);
    } else {
        StartMenuMusic();
    }
    EnterRound();
    Interface([](UIManager& ui) { ui.ShowMainEntry(); });
}

void GamePlayStateManager::Start() {
    SetState(GameState::Playing);
    EnterRound();
    Interface([](UIManager& ui) { ui.ShowGamePlayUI(); });
    Music().PlayMain();
    FlyNorth();
    ClearJoysticks();
    const int rounds = RecordManager::Instance().RoundCnt();
    // The state is asked again after the steps above, so the tutorial shows only if the game is
    // still in Playing and the count is due.
    if (GameManager::Instance().IsPlaying() && TutorialDue(rounds)) ShowTutorial(GameState::Playing);
    if (RndUtil::Rate100(kCompanionPercent)) AddCompanionBird();
}

void GamePlayStateManager::CleanArea() {
    // A second call within the 2 s drops the first timer, so the wait starts again from the later
    // call.
    cleanAreaJob_.Stop();
    // The job carries a copy of the handle, not this component, and resolves it when the time is
    // up, so an area that is gone by then is skipped.
    cleanAreaJob_ = AsyncUtil::Delay(kCleanAreaDelay, [area = _CleanArea] {
        if (GameObject* o = area.Get()) o->SetActive(false);
    });
}

// Ends a pending switch-off together with the component that asked for it.
void GamePlayStateManager::OnDestroy() { cleanAreaJob_.Stop(); }

void ZenStateManager::Start() {
    SetState(GameState::Zen);
    EnterRound();
    Interface([](UIManager& ui) { ui.ZenModeUI(); });
    FlyNorth();
    Music().PlayFlow();
    ClearJoysticks();
    const int rounds = RecordManager::Instance().ZenRoundCnt();
    if (GameManager::Instance().IsZen() && TutorialDue(rounds)) ShowTutorial(GameState::Zen);
    if (RndUtil::Rate100(kCompanionPercent)) AddCompanionBird();
}

void GalaxyPlayStateManager::Start() {
    SetState(GameState::Galaxy);
    EnterRound();
    Interface([](UIManager& ui) { ui.GalaxyModeUI(); });
    Music().PlayFlow();
    ClearJoysticks();
    const int rounds = RecordManager::Instance().GalaxyRoundCnt();
    if (GameWorldManager* world = WorldManager()) world->GalaxyMode();
    // Must come after EnterRound: the reset switches the galaxy manager's object on and would undo
    // this.
    GalaxySpawnerOff();
    FlyNorth();
    if (TutorialDue(rounds)) ShowTutorial(GameState::Galaxy);
}

void GuardPlayStateManager::Start() {
    SetState(GameState::Guard);
    EnterRound();
    Interface([](UIManager& ui) { ui.GuardModeUI(); });
    Music().PlayGuard();
    ClearJoysticks();
    const int rounds = RecordManager::Instance().GuardRoundCnt();
    if (GameWorldManager* world = WorldManager()) world->GuardMode();
    GalaxySpawnerOff();
    FlyNorth();
    // Must stay behind FlyNorth, so that the stop applies to the move just given and the guard
    // round does not open with a flight north.
    if (SpriteActManager* act = BirdActions()) act->StopMove();
    if (TutorialDue(rounds)) ShowTutorial(GameState::Guard);
}

// Runs at each enabling, where Start would run once, so switching the object off and on opens the
// tutorial round again. The state changes only after EnterRound, so the reset still sees the state
// of the scene being taken over.
void FreshManTutorialStateManager::OnEnable() {
    EnterRound();
    Interface([](UIManager& ui) { ui.ShowGamePlayUI(); });
    FlyNorth();
    SetState(GameState::Fresh);
    ClearJoysticks();
    Sky().TurnToMidnight();
}

}  // namespace qv
