/*
 * Keeps one registered bird and switches gestures off for a moment on each enable. Instance refers
 * to the last bird to awake, and delay holds the pending re-enable.
 */
#include "game/flight/player_controller.hpp"

#include "engine/core/engine.hpp"
#include "game/flight/player_hide_module.hpp"
#include "game/flight/sprite_act_manager.hpp"
#include "game/flight/swipe_dash_strat.hpp"
#include "game/frame/constant.hpp"

namespace qv {

void PlayerController::Awake() {
    PlayerController* registered = Instance.Get();
    if (registered && registered != this) gameObject().engine().DestroyImmediate(&registered->gameObject());
    Instance = this;
}

void PlayerController::OnEnable() {
    m_SpriteActManager = gameObject().GetComponentInChildren<SpriteActManager>(true);
    _PlayerHideModule = gameObject().GetComponentInChildren<PlayerHideModule>(true);
    // An earlier re-enable still pending would end the new pause too soon.
    delay.Stop();
    delay = SwipeDashStrat::DisableInteraction(Constant::DisInteract, gameObject());
}

void PlayerController::Hide() {
    if (PlayerHideModule* hide = _PlayerHideModule.Get()) hide->Hide();
}

void PlayerController::OnDestroy() {
    delay.Stop();
    // An older bird must not clear the registration of its successor.
    if (Instance.Get() == this) Instance.Reset();
}

}  // namespace qv
