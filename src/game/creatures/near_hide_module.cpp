/*
 * Dims a companion when a ghost-tagged collider enters its trigger and brings it back through two
 * shared values. The trigger handler stamps hideTime and starts a timer; the timer clears show,
 * and Update then raises the alpha until it sets show again. Contacts with other companions or the
 * player are passed to the flock place found by Awake.
 */
#include "game/creatures/near_hide_module.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/material.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

void NearHideModule::Awake() {
    if (Transform* parent = transform().parent()) {
        _SmallBirdController = parent->gameObject().GetComponentInParent<IFlockPlace>();
    }
}

void NearHideModule::SetAlpha(float alpha) {
    if (_material) _material->SetFloat("_Alpha", alpha);
}

void NearHideModule::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    Engine& engine = gameObject().engine();
    if (o.CompareTag(TagConstant::Ghost)) {
        SetAlpha(hideValue);
        hideTime = engine.time().time;
        // A timer left from an earlier touch would end the new faint spell early.
        hidingProcess.Stop();
        hidingProcess = engine.scheduler().After(
            1, [self = Ref<NearHideModule>(this)] {
                if (NearHideModule* m = self.Get()) m->show = false;
            },
            TimeKind::Scaled, gameObject().ref());
    } else if (o.CompareTag(TagConstant::SmallBird) || o.CompareTag(TagConstant::SmallBird0)) {
        if (_SmallBirdController) _SmallBirdController->UpdatePosOnceSmallMove();
    } else if (o.CompareTag(TagConstant::Player)) {
        if (_SmallBirdController) _SmallBirdController->UpdatePosOnce();
    }
}

void NearHideModule::Update() {
    if (show) return;
    const double now = gameObject().engine().time().time;
    // Time counts from the touch, not from the timer's end: at 1 s alpha is 0.3 + 0.7/3, about
    // 0.53, and at 3 s it is 1.
    const float alpha = std::clamp(float(now - hideTime) / 3, 0.0f, 1.0f) * (1 - hideValue) + hideValue;
    SetAlpha(alpha);
    if (std::abs(alpha - 1) < 0.001f) show = true;
}

}  // namespace qv
