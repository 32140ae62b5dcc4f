/*
 * Turns flight events into animator flags. Movement code calls Run, Dash, Turn and Stop, while a
 * job started in OnEnable picks between beating and gliding once a second. All writes go through
 * Set, which does nothing without an animator, and StopChoices ends the job.
 */
#include "game/flight/animation_controller.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "game/flight/move_state_context.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

void AnimationController::Awake() {
    // An animator assigned beforehand is kept; otherwise the first one among the children is used.
    if (!anim) anim = gameObject().GetComponentInChildren<Animator>(true);
}

void AnimationController::OnEnable() {
    Set("Run", true);
    cl.push_back(gameObject().engine().scheduler().Every(
        1.0, [self = Ref<AnimationController>(this)] {
            if (AnimationController* c = self.Get()) c->UpdateFlyAndGlide();
        },
        TimeKind::Scaled, ObjectRef(&gameObject())));
}

void AnimationController::StopChoices() {
    for (RoutineHandle& h : cl) h.Stop();
    cl.clear();
}

void AnimationController::Set(const char* name, bool value) {
    if (Animator* a = anim.Get()) a->SetBool(name, value);
}

// The timer keeps name as a bare pointer, so it must outlive the delay, as a string literal does.
void AnimationController::Pulse(const char* name, double seconds) {
    Set(name, true);
    gameObject().engine().scheduler().After(
        seconds, [self = Ref<AnimationController>(this), name] {
            if (AnimationController* c = self.Get()) c->Set(name, false);
        },
        TimeKind::Scaled, ObjectRef(&gameObject()));
}

void AnimationController::Run() {
    if (!anim) return;
    Set("Run", true);
    Set("Glide", false);
    Set("TurnLeft", false);
    Set("TurnRight", false);
    Set("Dash", false);
}

// Run stays set while gliding, so going back to beating only needs Glide cleared.
void AnimationController::Glide() { Set("Glide", true); }

void AnimationController::Dash() {
    Set("Dash", true);
    Set("TurnLeft", false);
    Set("TurnRight", false);
    Set("Run", false);
}

void AnimationController::TurnLeft() {
    Set("TurnLeft", true);
    Set("Dash", false);
    Set("TurnRight", false);
    Set("Run", true);
}

void AnimationController::TurnRight() {
    Set("TurnRight", true);
    Set("Dash", false);
    Set("TurnLeft", false);
    Set("Run", true);
}

void AnimationController::Turn(float a) {
    if (a > 5) {
        TurnLeft();
    } else if (a < -5) {
        TurnRight();
    } else {
        // Level flight clears just the two banking flags. A turn of exactly 5 or -5 degrees still
        // counts as level.
        Set("TurnLeft", false);
        Set("TurnRight", false);
    }
}

void AnimationController::Stop() {
    Set("Idle", true);
    for (const char* name : {"Run", "Dash", "Glide", "TurnLeft", "TurnRight"}) Set(name, false);
}

void AnimationController::TryPrepare() { Pulse("PrepareAct", 0.4); }

void AnimationController::Act() { Pulse("Act", 0.5); }

void AnimationController::UpdateFlyAndGlide() {
    if (isPlayer) {
        GameObject* bird = GameUtil::GetPlayer();
        const MoveStateContext* context = bird ? bird->GetComponent<MoveStateContext>() : nullptr;
        // A resting player bird is put back to idle here each second, whatever flags were set
        // meanwhile.
        if (context && context->currState == MoveState::Stop) {
            Stop();
            return;
        }
    }
    const Animator* a = anim.Get();
    // With neither flag set, as after Stop, the choice is skipped, or it would put an idle bird
    // back into flight.
    if (!a || !(a->GetBool("Run") || a->GetBool("Glide"))) return;
    // A draw above hardRate glides, so a higher hardRate makes gliding rarer.
    if (RndUtil::Rnd() > hardRate) Glide();
    else Run();
}

}  // namespace qv
