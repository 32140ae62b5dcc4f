/*
 * Holds the game state, announces its changes through one shared signal, and switches scenes.
 * AwakeInit makes the newest manager the registered one and keeps it across scene loads. The scene
 * switches here all go through LeaveTo, which records the bird's position before loading.
 */
#include "game/frame/game_manager.hpp"

#include <utility>

#include "engine/core/screen.hpp"
#include "game/frame/mode_table.hpp"
#include "game/frame/cleanable.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/scene_const.hpp"

namespace qv {

namespace {

// A function-local signal: listeners may subscribe before any manager exists.
Signal<GameState>& StateChanged() {
    static Signal<GameState> changed;
    return changed;
}

Ref<GameManager> registered;

}  // namespace

GameManager* GameManager::instance() { return registered.Get(); }

Subscription GameManager::AddGameStateChanged(Listener listener) { return StateChanged().Add(std::move(listener)); }

void GameManager::SetGameState(GameState state) {
    if (state == gameState_) return;
    // Stored before the announcement, so a listener that reads the state back sees the new value.
    gameState_ = state;
    StateChanged().Invoke(state);
}

void GameManager::AwakeInit() {
    Screen::neverSleep = true;
    if (GameManager* older = registered.Get(); older && older != this) {
        // The state belongs to the game, not to one manager object: the newcomer carries it on,
        // so nothing changes unannounced.
        gameState_ = older->gameState_;
        // The state has to be copied before this, as the older manager is torn down here.
        gameObject().engine().DestroyImmediate(&older->gameObject());
        registered = this;
    } else {
        registered = this;
        // The field starts as Playing, so this counts as a change and listeners hear Entry.
        SetGameState(GameState::Entry);
    }
    gameObject().engine().DontDestroyOnLoad(&gameObject());
}

void GameManager::OnDestroy() {
    // A replaced manager must not clear the slot that its successor holds.
    if (registered.Get() == this) registered.Reset();
}

void GameManager::Update() { ++GameUtil::frameCnt; }

bool GameManager::NearRiddle() const { return nearRiddle; }

void GameManager::LeaveTo(int buildIndex) {
    GameUtil::TagStart();
    gameObject().engine().LoadScene(buildIndex);
}

void GameManager::StartMode(const ModeRow& mode) { LeaveTo(mode.scene); }
void GameManager::StartGamePlay() { LeaveTo(SceneConst::voyage); }
void GameManager::StartZen() { LeaveTo(SceneConst::flow); }
void GameManager::StartGalaxy() { LeaveTo(SceneConst::Galaxy); }
void GameManager::StartGuard() { LeaveTo(SceneConst::guard); }
void GameManager::StartStory1() { LeaveTo(SceneConst::Story1); }

void GameManager::ToMain() {
    // Cleaning comes first because it needs the generator of the scene being left.
    ClearScene();
    LeaveTo(SceneConst::main);
}

void GameManager::ClearScene() {
    GameObject* generator = GameUtil::GetZenWorldGen();
    if (!generator) return;
    for (ICleanable* c : generator->GetComponentsInChildren<ICleanable>()) c->CleanSelf();
}

}  // namespace qv
