/*
 * Keeps a list of the crystals inside the trigger and puts the shadow body at the height of the
 * nearest one. Crystals entering and leaving edit the list, a repeating timer prunes it, and each
 * of these steps ends in Refresh, the one place that shows or moves the body.
 */
#include "game/flight/shadow_touch_control.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

void ShadowTouchControl::Awake() {
    if (GameObject* shadow = ShadowBody.Get()) shadow->SetActive(false);
    // Room for the crystals a galaxy's riddle or a gem ring holds within reach at once.
    crystals.reserve(64);
}

void ShadowTouchControl::OnEnable() {
    // Stops the timer of an earlier enabling, so that two never run side by side.
    check_.Stop();
    const double period = RndUtil::RawF(0.5f);
    // The callbacks hold a handle instead of a bare this, so one that fires after the component is
    // gone does nothing.
    check_ = gameObject().engine().scheduler().After(
        RndUtil::Raw(1), [self = Ref<ShadowTouchControl>(this), period] {
            ShadowTouchControl* s = self.Get();
            if (!s) return;
            s->Prune();
            // Takes over the handle of the delay that has just fired, so OnDisable stops whichever
            // of the two timers is pending.
            s->check_ = s->gameObject().engine().scheduler().Every(
                period, [self] {
                    if (ShadowTouchControl* again = self.Get()) again->Prune();
                },
                TimeKind::Scaled, ObjectRef(&s->gameObject()));
        },
        TimeKind::Scaled, ObjectRef(&gameObject()));
}

void ShadowTouchControl::OnDisable() { check_.Stop(); }

void ShadowTouchControl::OnTriggerEnter(Collider& other) {
    GameObject& crystal = other.gameObject();
    if (!crystal.CompareTag(TagConstant::Crystal)) return;
    // Listed once, even if several of its colliders enter.
    if (std::find(crystals.begin(), crystals.end(), ObjectRef(&crystal)) == crystals.end()) {
        crystals.emplace_back(&crystal);
    }
    Refresh();
}

void ShadowTouchControl::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag(TagConstant::Crystal)) return;
    std::erase(crystals, ObjectRef(&other.gameObject()));
    Refresh();
}

void ShadowTouchControl::Prune() {
    std::erase_if(crystals, [](const ObjectRef& r) {
        const GameObject* o = r.Get();
        return !o || !o->activeInHierarchy();
    });
    Refresh();
}

void ShadowTouchControl::Refresh() {
    GameObject* shadow = ShadowBody.Get();
    if (!shadow) return;
    const glm::vec3 here = transform().position();
    const GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const ObjectRef& r : crystals) {
        const GameObject* o = r.Get();
        if (!o || !o->activeInHierarchy()) continue;
        const glm::vec3 at = o->transform().position();
        // Measured in x and y only: with the bird at the origin, a crystal at (3, 4, 50) counts as
        // 5 away.
        const float d = glm::distance(glm::vec2(at), glm::vec2(here));
        if (d < best) {
            best = d;
            nearest = o;
        }
    }
    // With no active crystal nearest stays null and the body is hidden; a height of exactly 5
    // hides it too, as the test is strict.
    if (nearest && nearest->transform().position().z > kLeastHeight) {
        const glm::vec3 own = shadow->transform().position();
        shadow->transform().SetPosition({own.x, own.y, nearest->transform().position().z});
        shadow->SetActive(true);
    } else {
        shadow->SetActive(false);
    }
}

}  // namespace qv
