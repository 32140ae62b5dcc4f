/*
 * Fits the settings list, back buttons and play screen to the current game state. Components that
 * act in OnEnable choose once and keep that choice until they are enabled again or called
 * directly, while those that act in Update check the state every frame. EnterAnimation stands
 * apart: it ignores the state and moves its object by elapsed time.
 */
#include "game/ui/state_panels.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/frame/game_manager.hpp"

namespace qv {

namespace {
// Changes the object only when it is not in the wanted state already.
void ShowIfDifferent(const ObjectRef& ref, bool show) {
    if (GameObject* o = ref.Get(); o && o->activeSelf() != show) o->SetActive(show);
}

// Without a GameManager the state counts as Entry, so callers get the menu's layout and need no
// null check.
GameState CurrentState() {
    const GameManager* game = GameManager::instance();
    return game ? game->gameState() : GameState::Entry;
}
}  // namespace

void GameStateBtnShow::OnEnable() {
    Refresh();
    RefreshViewSize();
}

// Each listed state sets all four groups, because buttons keep their activity from the previous
// opening; a group left out would still show the earlier state's choice. The tutorial button is
// hidden for every state, before the switch.
void GameStateBtnShow::Refresh() {
    ShowTutorial(false);
    switch (CurrentState()) {
        case GameState::Playing:
            ShowHealthAndDetail(true);
            ShowDelete(false);
            ShowViewType(true);
            ShowStickType(true);
            break;
        case GameState::Zen:
            ShowHealthAndDetail(false);
            ShowDelete(false);
            ShowViewType(true);
            ShowStickType(false);
            break;
        case GameState::Galaxy:
            ShowHealthAndDetail(false);
            ShowDelete(false);
            ShowViewType(false);
            ShowStickType(false);
            break;
        case GameState::Entry:
            ShowHealthAndDetail(false);
            ShowDelete(true);
            ShowViewType(true);
            ShowStickType(true);
            break;
        default: break;
    }
}

void GameStateBtnShow::RefreshViewSize() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const auto* layout = GetComponent<VerticalLayoutGroup>();
    const float spacing = layout ? layout->spacing : 0;
    // A spacing of 10 gives 8 × 10 + 800 = 880; without a layout group the height is 800.
    rt->sizeDelta.y = 8 * spacing + 800;
}

void GameStateBtnShow::ShowHealthAndDetail(bool show) {
    ShowIfDifferent(healthBtn, show);
    ShowIfDifferent(detailScoreBtn, show);
}
void GameStateBtnShow::ShowDelete(bool show) { ShowIfDifferent(deleteBtn, show); }
void GameStateBtnShow::ShowViewType(bool show) { ShowIfDifferent(viewTypeBtn, show); }
void GameStateBtnShow::ShowStickType(bool show) { ShowIfDifferent(stickTypeBtn, show); }
void GameStateBtnShow::ShowTutorial(bool show) { ShowIfDifferent(tutorialBtn, show); }

void NaviBtns::OnEnable() {
    // All three go off first, so buttons from an earlier state cannot linger; a state not handled
    // below leaves them all off.
    for (const ObjectRef* b : {&_returnFromMain, &_return, &_toMain}) {
        if (GameObject* o = b->Get()) o->SetActive(false);
    }
    const GameState state = CurrentState();
    if (state == GameState::Entry) {
        if (GameObject* o = _returnFromMain.Get()) o->SetActive(true);
    } else if (state == GameState::Playing || state == GameState::Zen || state == GameState::Galaxy) {
        if (GameObject* o = _return.Get()) o->SetActive(true);
        if (GameObject* o = _toMain.Get()) o->SetActive(true);
    }
}

// Only switches elements on. In Zen and Galaxy it leaves them as they are; in other states an
// element hidden elsewhere is back on the next update.
void StatusPannel4State::Update() {
    const GameState state = CurrentState();
    if (state == GameState::Zen || state == GameState::Galaxy) return;
    for (const ObjectRef* d : {&_score, &_hard_level, &_destroy_status, &_gem_collect}) {
        if (GameObject* o = d->Get(); o && !o->activeSelf()) o->SetActive(true);
    }
}

void PlayUIShow::OnEnable() {
    const GameState state = CurrentState();
    if (state != GameState::Zen && state != GameState::Galaxy) ShowIfDifferent(playStatus, true);
}

void CheatBtnShow::Update() {
    const GameState state = CurrentState();
    if (state == GameState::Zen) ShowIfDifferent(_button1Go, false);
    else if (state == GameState::Playing) ShowIfDifferent(_button1Go, true);
}

// Replaces the whole local position, so x and z become 0 as well.
void EnterAnimation::Awake() { transform().SetLocalPosition({0, float(_startY), 0}); }

void EnterAnimation::FixedUpdate() {
    // Also keeps a _totalTime of 0 away from the division below.
    if (_lastTime >= float(_totalTime)) return;
    glm::vec3 p = transform().localPosition();
    // The fraction applies to the distance still left. With _totalTime 20 and _lastTime 2 it is
    // 0.1, so y goes from -60 to -54. The first step has fraction 0 and moves nothing.
    p.y += (0 - p.y) * std::clamp(_lastTime / float(_totalTime), 0.0f, 1.0f);
    transform().SetLocalPosition(p);
    _lastTime += float(Time::Get().deltaTime);
}

}  // namespace qv
