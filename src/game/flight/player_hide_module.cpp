/*
 * Hides the bird by switching its colliders off and changing its material's alpha, then fades it
 * back in. Hide starts a one-second timer that sets color_show, after which Update raises the
 * alpha and restores the colliders at the end of the fade.
 */
#include "game/flight/player_hide_module.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/material.hpp"

namespace qv {

void PlayerHideModule::SetColliders(bool on) {
    realShow = on;
    for (const Ref<Collider>& c : _colliders) {
        if (Collider* collider = c.Get()) collider->SetEnabled(on);
    }
}

void PlayerHideModule::SetAlpha(float alpha) {
    if (_material) _material->SetFloat("_Alpha", alpha);
}

void PlayerHideModule::Hide() {
    Engine& engine = gameObject().engine();
    SetColliders(false);
    color_show = false;
    hideTime = engine.time().time;
    SetAlpha(hideValue);
    // A timer left from an earlier Hide would start the fade too soon.
    hidingProcess.Stop();
    hidingProcess = engine.scheduler().After(
        1, [self = Ref<PlayerHideModule>(this)] {
            if (PlayerHideModule* m = self.Get()) m->color_show = true;
        },
        TimeKind::Scaled, gameObject().ref());
}

void PlayerHideModule::Update() {
    if (!color_show || realShow) return;
    const double now = gameObject().engine().time().time;
    // The fade counts from Hide, not from the timer's end, so it begins about half done at 1 s and
    // completes at 2 s. With a hideValue of 0.2 the alpha at 1 s is 0.6.
    const float shown = std::clamp(float(now - hideTime) * 0.5f, 0.0f, 1.0f);
    SetAlpha(shown * (1 - hideValue) + hideValue);
    if (shown >= 1) SetColliders(true);
}

}  // namespace qv
