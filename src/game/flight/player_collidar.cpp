/*
 * Sorts contacts by the other object's tag and hands them to the health, energy and movement
 * components beside it. Swamps and highways work through time stamps instead of exit events: each
 * step inside renews swampTime or hightwayTime, and Update undoes the effect once leaveDelay has
 * passed without renewal. inHighway is static, so flight code reads it without a reference to the
 * bird.
 */
#include "game/flight/player_collidar.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/creatures/ghost_sprite_controller.hpp"
#include "game/flight/enegy_controller.hpp"
#include "game/flight/move_state_context.hpp"
#include "game/flight/sprite_health_manager.hpp"
#include "game/frame/wave_ratio.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

void PlayerCollidar::Awake() {
    health = GetComponent<PlayerSpriteHealthManager>();
    enegy = GetComponent<EnegyController>();
    moveContext = GetComponent<MoveStateContext>();
    body = GetComponent<Rigidbody>();
}

void PlayerCollidar::Update() {
    const double now = gameObject().engine().time().time;
    Rigidbody* b = body.Get();
    // After a last swamp contact at 3.0 s the drag returns to normal in the first update past 3.5
    // s. A different drag set from elsewhere is reset here as well.
    if (b && now - swampTime > leaveDelay && b->drag != normalDrag) {
        b->drag = normalDrag;
        b->angularDrag = normalAngularDrag;
    }
    if (now - hightwayTime > leaveDelay) inHighway = false;
}

void PlayerCollidar::OnCollisionEnter(const Collision& collision) {
    GameObject& other = *collision.gameObject;
    PlayerSpriteHealthManager* h = health.Get();
    if (!h) return;
    if (other.CompareTag(TagConstant::Boost)) {
        h->recoverBoth(1);
    } else if (other.CompareTag(TagConstant::Ghost)) {
        // The ghost's controller may sit on a parent of the object that was hit; without one the
        // contact does no damage.
        if (auto* ghost = other.GetComponentInParent<GhostSpriteController>()) {
            h->OnDamage(ghost->GetType(), other.transform().position());
        }
    }
}

void PlayerCollidar::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    PlayerSpriteHealthManager* h = health.Get();
    EnegyController* e = enegy.Get();
    if (o.CompareTag(TagConstant::Boost)) {
        if (h) h->recover(1);
    } else if (o.CompareTag(TagConstant::PylonWave)) {
        const auto* wave = o.GetComponent<IWaveRatio>();
        // Half the wave's ratio is added: 0.4 gives 0.2.
        if (e && wave) e->addDot(wave->GetRatio() * 0.5f);
    } else if (o.CompareTag(TagConstant::WhiteWisp)) {
        if (e) e->addDot(0.1f);
    } else if (o.CompareTag(TagConstant::RiddleStop)) {
        if (MoveStateContext* context = moveContext.Get()) context->StopMove();
    } else if (o.CompareTag(TagConstant::Shock)) {
        if (h) h->recover(10);
    } else {
        // The step that enters a swamp or highway already counts as being inside it.
        OnTriggerStay(other);
    }
}

void PlayerCollidar::OnTriggerStay(Collider& other) {
    GameObject& o = other.gameObject();
    const double now = gameObject().engine().time().time;
    if (o.CompareTag(TagConstant::Swamp)) {
        if (Rigidbody* b = body.Get()) {
            // The values are assigned, not added, so repeated steps and overlapping swamps do not
            // pile up drag.
            b->drag = swampDrag;
            b->angularDrag = swampAngularDrag;
        }
        swampTime = now;
    } else if (o.CompareTag(TagConstant::Highway)) {
        inHighway = true;
        hightwayTime = now;
    }
}

}  // namespace qv
