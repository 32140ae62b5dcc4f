/*
 * Fades the pause button on a timer in two game modes and blocks it once the run is over. OnEnable
 * resets the button and starts three timers: one begins the stepwise fade, two put the alpha back
 * to 1. They all work on the button's normal colour, and OnDisable has to stop them.
 */
#include "game/ui/pause_control.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/ui/button.hpp"
#include "game/frame/game_manager.hpp"

namespace qv {

namespace {
constexpr double kFadeAfter = 5, kFadeStep = 0.1;
constexpr double kBackAt[] = {15, 25};
constexpr float kFadePerStep = 0.01f;
}  // namespace

float PauseControl::Alpha() const {
    const Button* b = _pauseBtn.Get();
    return b ? b->colors.normalColor.a : 1;
}

void PauseControl::SetAlpha(float a) {
    if (Button* b = _pauseBtn.Get()) b->colors.normalColor.a = a;
}

// Update only ever turns interactable off, so this is where a new run gets a button that can be
// pressed again.
void PauseControl::OnEnable() {
    if (!_pauseBtn) _pauseBtn = gameObject().GetComponentInChildren<Button>(true);
    if (Button* b = _pauseBtn.Get()) b->interactable = true;
    const GameManager* game = GameManager::instance();
    _fade = game && (game->IsZen() || game->IsGalaxy());
    SetAlpha(1);
    if (!_fade) return;
    Scheduler& s = Engine::Current().scheduler();
    const ObjectRef owner(&gameObject());
    // 100 steps of 0.01, one each 0.1 s, take about 10 s, so a fade begun at 5 s nears zero around
    // 15 s, when the first restore comes.
    fadeStart_ = s.After(kFadeAfter, [this, owner] {
        fadeTask = Engine::Current().scheduler().Every(
            kFadeStep,
            [this] {
                // Read before the step, so the task ends one tick after the alpha has reached
                // zero; a restore before that tick lets the same task fade again.
                const bool spent = Alpha() <= 0;
                SetAlpha(Alpha() - kFadePerStep);
                if (spent) fadeTask.Stop();
            },
            TimeKind::Scaled, owner);
    }, TimeKind::Scaled, owner);
    restore15_ = s.After(kBackAt[0], [this] { SetAlpha(1); }, TimeKind::Scaled, owner);
    restore25_ = s.After(kBackAt[1], [this] { SetAlpha(1); }, TimeKind::Scaled, owner);
}

void PauseControl::OnDisable() {
    // The callbacks hold this, so none may stay pending; fadeStart_ would also start a new
    // fadeTask.
    fadeStart_.Stop();
    fadeTask.Stop();
    restore15_.Stop();
    restore25_.Stop();
    SetAlpha(1);
}

void PauseControl::Update() {
    const GameManager* game = GameManager::instance();
    if (game && game->IsGameOver()) {
        if (Button* b = _pauseBtn.Get()) b->interactable = false;
    }
}

}  // namespace qv
