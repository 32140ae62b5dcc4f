/*
 * Trigger contacts and frame timers that link a companion to gems, wisps and the bird's energy.
 * The detector hands a touched gem to the controller above it and later withdraws it when the gem
 * is gone; the pop and the energy feed each run on a timer of their own.
 */
#include "game/creatures/small_bird_parts.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "game/creatures/companion_bird.hpp"
#include "game/creatures/small_bird_controller.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

void CrystalDetector::Awake() { bird_ = gameObject().GetComponentInParent<SmallBirdController>(); }

void CrystalDetector::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (!bird_ || !o.CompareTag(TagConstant::Crystal)) return;
    target = &o;
    seenTime = Time::Get().time;
    bird_->SetExactTarget4Collect(&o);
}

void CrystalDetector::Update() {
    if (++frames_ < checkEvery) return;
    frames_ = 0;
    GameObject* gem = target.Get();
    // A gem can be switched off or destroyed by others without an exit event here, so the target
    // is polled and the controller told to let go of it.
    if (target && (!gem || !gem->activeInHierarchy())) {
        target.Reset();
        if (bird_) bird_->ClearExactTarget();
    }
}

void SmallBirdPopController::Update() {
    if (countingDown >= 0) countingDown -= float(Time::Get().deltaTime);
}

void SmallBirdPopController::OnTriggerEnter(Collider& other) {
    // The timer starts at 0, so the first touch pops at once. From 20 it need only fall to 0.1.
    if (!other.gameObject().CompareTag(TagConstant::Ghost) || countingDown > 0.1f) return;
    if (popAt) {
        auto* companion = gameObject().GetComponentInParent<SmallBirdController>();
        popAt(transform().position(), popSize, popLife, companion ? &companion->gameObject() : &gameObject());
    }
    countingDown = MaxCountDownTime;
}

void SmallBirdEnegyCastController::Update() {
    const double now = Time::Get().time;
    if (now - lastCast_ <= 1) return;
    GameObject* bird = GameUtil::GetPlayer();
    if (auto* enegy = bird ? bird->GetComponent<IEnegyDots>() : nullptr) enegy->addDot(castDot);
    // Set even when no bird was found, so a missed second is not made up later.
    lastCast_ = now;
}

}  // namespace qv
