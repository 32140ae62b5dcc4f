#include "game/frame/game_manager.hpp"

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/screen.hpp"
#include "game/frame/cleanable.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/scene_const.hpp"

namespace qv {

namespace {

using ListenerId = uint64_t;

struct ListenerEntry {
    ListenerId id;
    GameManager::Listener fn;
};
using ListenerList = std::vector<ListenerEntry>;

// Announcing reads one snapshot; adding or removing swaps in a new list, so a listener that
// unregisters during an announcement (or another thread) never disturbs the one being walked.
// It starts with one listener that does nothing, so an announcement never meets an empty list.
std::atomic<std::shared_ptr<const ListenerList>>& Listeners() {
    static std::atomic<std::shared_ptr<const ListenerList>> list{
        std::make_shared<const ListenerList>(ListenerList{{0, [](GameState) {}}})};
    return list;
}
std::atomic<ListenerId> nextListenerId{1};

template <class Edit>
void ReplaceListeners(Edit edit) {
    auto& list = Listeners();
    auto current = list.load();
    for (;;) {
        auto next = std::make_shared<ListenerList>(*current);
        edit(*next);
        if (list.compare_exchange_weak(current, std::shared_ptr<const ListenerList>(std::move(next)))) return;
    }
}

Ref<GameManager> registered;

}  // namespace

GameManager* GameManager::instance() { return registered.Get(); }

Subscription GameManager::AddGameStateChanged(Listener listener) {
    const ListenerId id = nextListenerId++;
    ReplaceListeners([&](ListenerList& l) { l.push_back({id, std::move(listener)}); });
    return Subscription([id] {
        ReplaceListeners([id](ListenerList& l) { std::erase_if(l, [id](const ListenerEntry& e) { return e.id == id; }); });
    });
}

void GameManager::SetGameState(GameState state) {
    if (state == gameState_) return;
    gameState_ = state;
    const auto snapshot = Listeners().load();
    for (const ListenerEntry& e : *snapshot) e.fn(state);
}

void GameManager::AwakeInit() {
    Screen::neverSleep = true;
    if (GameManager* older = registered.Get(); older && older != this) {
        // The state belongs to the game, not to one manager object: the newcomer carries it on,
        // so nothing changes unannounced.
        gameState_ = older->gameState_;
        gameObject().engine().DestroyImmediate(&older->gameObject());
        registered = this;
    } else {
        registered = this;
        SetGameState(GameState::Entry);
    }
    gameObject().engine().DontDestroyOnLoad(&gameObject());
}

void GameManager::OnDestroy() {
    if (registered.Get() == this) registered.Reset();
}

void GameManager::Update() { ++GameUtil::frameCnt; }

bool GameManager::NearRiddle() const { return nearRiddle; }

void GameManager::LeaveTo(int buildIndex) {
    GameUtil::TagStart();
    gameObject().engine().LoadScene(buildIndex);
}

void GameManager::StartGamePlay() { LeaveTo(SceneConst::voyage); }
void GameManager::StartZen() { LeaveTo(SceneConst::flow); }
void GameManager::StartGalaxy() { LeaveTo(SceneConst::Galaxy); }
void GameManager::StartGuard() { LeaveTo(SceneConst::guard); }
void GameManager::StartStory1() { LeaveTo(SceneConst::Story1); }

void GameManager::ToMain() {
    ClearScene();
    LeaveTo(SceneConst::main);
}

void GameManager::ClearScene() {
    GameObject* generator = GameUtil::GetZenWorldGen();
    if (!generator) return;
    for (ICleanable* c : generator->GetComponentsInChildren<ICleanable>()) c->CleanSelf();
}

}  // namespace qv
