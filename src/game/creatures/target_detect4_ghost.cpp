/*
 * Chooses what a wisp pursues and when it bursts at a pylon. Trigger events set the target on the
 * mover, and Update both checks at intervals that this target still exists and follows the
 * distance to a pylon. The components it drives are looked up once in Awake, partly on the parent,
 * and each may be absent. OnEnable arms the check for a use and CleanSelf disarms it.
 */
#include "game/creatures/target_detect4_ghost.hpp"

#include <glm/glm.hpp>

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/creatures/danger_dector.hpp"
#include "game/creatures/ghost_explosion_controller.hpp"
#include "game/creatures/pylon_controller.hpp"
#include "game/frame/count_down_effects.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

void TargetDetect4Ghost::Awake() {
    mover = GetComponent<AttractMove>();
    if (Transform* parent = transform().parent()) {
        GameObject& p = parent->gameObject();
        explosion = p.GetComponentInChildren<GhostExplosionController>(true);
        countDown = p.GetComponent<GhostCountDown>();
    }
    if (auto* sphere = GetComponent<SphereCollider>()) sphere->radius = float(DangerDector::distance) * senseRadiusFactor;
}

void TargetDetect4Ghost::OnEnable() {
    // A random start and period for each use keep many wisps from checking in the same frame.
    const double first = RndUtil::Raw(1);
    checkPeriod_ = RndUtil::Raw(1);
    nextCheck_ = gameObject().engine().time().time + first;
}

void TargetDetect4Ghost::CheckTarget() {
    // A recycled target (a spirit, a pylon) hands the chase back to the bird: one switched off, or
    // one whose handle was set and no longer resolves (returned to its pool, or destroyed).
    if (!mover) return;
    GameObject* t = mover->GetTarget();
    // A handle that was never set is not a loss: a wisp that has sensed nothing yet stays without
    // a target instead of being sent after the bird.
    const bool lost = t ? !t->activeInHierarchy() : !mover->target.Id().IsNull();
    if (lost) mover->ChangeTarget(GameUtil::GetPlayer());
}

bool TargetDetect4Ghost::TargetIsPylon() const {
    GameObject* t = mover ? mover->GetTarget() : nullptr;
    return t && t->CompareTag(TagConstant::Pylon);
}

void TargetDetect4Ghost::OnTriggerEnter(Collider& other) {
    if (!mover) return;
    // Forgets the closest approach so far, so the next distance measured counts as closer. This
    // happens on any contact, before the tags are looked at.
    pylonDis = 2147483648.0f;
    GameObject& o = other.gameObject();
    if (o.CompareTag(TagConstant::Player)) {
        mover->SetTargetFirstActive(GameUtil::GetPlayer());
        GenUtil::GenGhostAlertEffect(mover->Root().position());
        if (countDown) countDown->StartCountDown();
    }
    // A wisp already drawn to a pylon is not diverted by a second one, nor is one drawn to a pylon
    // with no health left.
    if (o.CompareTag(TagConstant::Pylon) && !TargetIsPylon()) {
        const auto* pylon = o.GetComponentInParent<PylonController>();
        if (pylon && pylon->Health() > 0) mover->ChangeTarget(&o);
    }
}

void TargetDetect4Ghost::OnTriggerExit(Collider& other) {
    if (!mover || !other.gameObject().CompareTag(TagConstant::Pylon)) return;
    // Leaving some other pylon's reach must not end the pursuit of the current one.
    if (mover->GetTarget() == &other.gameObject()) mover->ChangeTarget(GameUtil::GetPlayer());
}

void TargetDetect4Ghost::Update() {
    if (const double now = gameObject().engine().time().time; now >= nextCheck_) {
        CheckTarget();
        nextCheck_ = now + checkPeriod_;
    }
    // Also guards the next line: true means that both the mover and its target exist.
    if (!TargetIsPylon()) return;
    const glm::vec2 to = glm::vec2(mover->GetTarget()->transform().position()) - glm::vec2(transform().position());
    const float d = glm::length(to);
    // pylonDis holds the smallest x-y distance so far. Readings of 40, 28 and 29 lower it to 28
    // and then burst, as 29 is no closer and under 30; 50 followed by 51 does nothing.
    if (d < pylonDis) pylonDis = d;
    else if (d < pylonBurstDistance && explosion) explosion->ExplosionDie();
}

}  // namespace qv
