#include "content/flight/bird_animation_driver.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "game/flight/object_search.hpp"

namespace qv {

void BirdAnimationDriver::Awake() {
    GameObject& root = gameObject();
    if (!animator) animator = root.GetComponentInChildren<Animator>(true);
    if (!model) model = FindInChildren(root, "Model");
    if (!rightWing) rightWing = FindInChildren(root, "IK2_Right");
    if (!leftWing) leftWing = FindInChildren(root, "IK2_Left");
    if (!rightTail) rightTail = FindInChildren(root, "Tail_Right");
    if (!leftTail) leftTail = FindInChildren(root, "Tail_Left");
}

BirdAnimationDriver::Pose BirdAnimationDriver::Target(double phase) const {
    const Animator* a = animator.Get();
    Pose p;
    if (!a) return p;
    const float beat = float(std::sin(phase * 2 * std::numbers::pi));
    if (a->GetBool("Dash")) {
        p.wing = 4;  // folded back along the body
        p.sweep = 65;
    } else if (a->GetBool("Glide")) {
        p.wing = 6 + 4 * beat * 0.25f;
    } else if (a->GetBool("Run")) {
        p.wing = 8 + beatAmplitude * beat;
    } else {
        p.wing = 12 + 10 * beat;  // resting flutter
    }
    if (a->GetBool("PrepareAct")) p.wing = std::max(p.wing, 45.0f);
    if (a->GetBool("Act")) p.wing = 10 + beatAmplitude * 1.3f * beat;
    if (a->GetBool("TurnLeft")) p.bank = bankAngle;
    if (a->GetBool("TurnRight")) p.bank = -bankAngle;
    p.tail = std::abs(p.bank) * 0.6f + 8;
    return p;
}

void BirdAnimationDriver::Update() {
    const Animator* a = animator.Get();
    if (!a) return;
    const double dt = Time::Get().deltaTime;
    // Acting beats twice as fast; gliding and resting slowly.
    const bool beating = a->GetBool("Run") || a->GetBool("Act");
    phase_ += dt * (a->GetBool("Act") ? beatRate * 2 : beating ? beatRate : 0.6);
    const Pose target = Target(phase_);
    const float k = std::clamp(float(dt) * response, 0.0f, 1.0f);
    // The beat itself is fast; only the flags' changes of pose are eased.
    pose_.wing = beating ? target.wing : pose_.wing + (target.wing - pose_.wing) * k;
    pose_.sweep += (target.sweep - pose_.sweep) * k;
    pose_.bank += (target.bank - pose_.bank) * k;
    pose_.tail += (target.tail - pose_.tail) * k;

    if (GameObject* o = model.Get()) o->transform().SetLocalEulerAngles({0, pose_.bank, 0});
    // The wings sweep about z, then hinge about the flight axis (y): the right one's tip rises for
    // positive angles, the left one mirrors it.
    if (GameObject* o = rightWing.Get()) o->transform().SetLocalEulerAngles({0, pose_.wing, -pose_.sweep});
    if (GameObject* o = leftWing.Get()) o->transform().SetLocalEulerAngles({0, -pose_.wing, pose_.sweep});
    if (GameObject* o = rightTail.Get()) o->transform().SetLocalEulerAngles({0, 0, -pose_.tail});
    if (GameObject* o = leftTail.Get()) o->transform().SetLocalEulerAngles({0, 0, pose_.tail});
}

}  // namespace qv
