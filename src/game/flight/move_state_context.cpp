/*
 * Runs the bird's movement as three states, stepped by UpdateByOther: Normal steers at flight
 * speed, Stop steers while braking to zero, and ForceDash only spins the visual body and leaves
 * the velocity that DashMove set. Move and ForceDash choose heading and state, and a scheduled
 * callback ends the dash through ChangeToNormal, which also grants a boost. moveDirection,
 * moveSpeed and boostLeftTime carry over between frames. Init has to supply the body before any
 * velocity takes effect.
 */
#include "game/flight/move_state_context.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/flight/animation_controller.hpp"
#include "game/flight/body_steering.hpp"
#include "game/flight/double_joystick_manager.hpp"
#include "game/flight/flight_constants.hpp"
#include "game/flight/out_force_receiver.hpp"
#include "game/flight/player_collidar.hpp"
#include "game/frame/constant.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/vector_util.hpp"

namespace qv {

void MoveStateContext::Awake() { _parrot_gameObject = gameObject().engine().Find("Parrot"); }

void MoveStateContext::Init(Rigidbody* body, GameObject* visualBody, AnimationController* animationController) {
    rigidbody = body;
    flyBody = visualBody;
    animator = animationController;
    currState = MoveState::Stop;
    moveSpeed = 0;
}

// Tells a missing joystick manager from an idle one, since GetMoveDirection flies straight up in
// the first case and follows the wind or the stored course in the second.
bool MoveStateContext::JoystickDragging(bool& hasJoystick) const {
    DoubleJoystickManager* joysticks = DoubleJoystickManager::Instance();
    hasJoystick = joysticks != nullptr;
    return joysticks && joysticks->IsDragging();
}

void MoveStateContext::UpdateByOther() {
    const float dt = float(Time::Get().deltaTime);
    switch (currState) {
        case MoveState::ForceDash:
            if (GameObject* body = flyBody.Get()) body->transform().Rotate({0, Constant::DashRotateSpeedY * dt, 0});
            break;
        case MoveState::Normal:
            // The timer runs down in this state only. The boosted speed goes straight to the body
            // and leaves moveSpeed alone, so once the boost is over AdjustSpeedTo continues from
            // the value that Boost stored.
            if (boostLeftTime > 0) {
                boostLeftTime -= dt;
                UpdateVelocity(GetMoveDirection(), NormalSpeed() * 4);
            } else {
                AdjustSpeedTo(NormalSpeed(), flight::kNormalAccelRate);
                UpdateVelocity(GetMoveDirection(), moveSpeed);
            }
            break;
        case MoveState::Stop:
            AdjustSpeedTo(0, flight::kStopDecelRate);
            UpdateVelocity(GetMoveDirection(), moveSpeed);
            break;
    }
    // Without input the bird keeps the course its body actually flies.
    bool hasJoystick = false;
    const bool dragging = JoystickDragging(hasJoystick);
    if (hasJoystick && !dragging) {
        if (Rigidbody* body = rigidbody.Get()) moveDirection = BodySteering::PlanarOfUnit(body->velocity);
    }
}

void MoveStateContext::UpdateVelocity(glm::vec2 dir, float speed) {
    Rigidbody* body = rigidbody.Get();
    if (!body) return;
    const float turn = BodySteering::SteerToward(*body, dir, speed, float(Time::Get().deltaTime));
    if (AnimationController* anim = animator.Get()) anim->Turn(turn);
    if (GameObject* parrot = _parrot_gameObject.Get()) {
        // The model's z angle is a fifth of the turn that SteerToward returned: 50 gives 10
        // degrees.
        parrot->transform().SetLocalEulerAngles({270, 0, turn / 5});
    }
}

void MoveStateContext::AdjustSpeedTo(float target, float rate) {
    // A bird in Normal that is slower than 0.1 jumps to NormalSpeed before the rate applies, so it
    // does not crawl up from rest.
    if (currState == MoveState::Normal && moveSpeed < 0.1f) moveSpeed = NormalSpeed();
    moveSpeed = BodySteering::AdjustSpeed(moveSpeed, target, rate, float(Time::Get().deltaTime));
}

// Works out the target speed in a fixed order: a strong wind replaces the base speed, then a trap
// and a highway scale the result. It also picks the animation from that result, so calling it is
// more than a read.
float MoveStateContext::NormalSpeed() {
    float s = Constant::NormalSpeed;
    const glm::vec3 force = GetOutForce();
    const float strength = glm::length(force);
    if (strength > flight::kStrongWind) {
        const float a = std::abs(VectorUtil::GetZRotateAngle(moveDirection, BodySteering::Planar(force)));
        // The angle lies between heading and wind. A wind of 12 gives 12 at 80 degrees, 6 at 90
        // and 3 at 135, with kSlowestWindSpeed as the floor from 90 degrees on, all before the
        // bonus.
        s = a < 90 ? strength : std::max((180 - a) / 180 * strength, flight::kSlowestWindSpeed);
        s *= flight::kWindSpeedBonus;
    }
    if (Trapped) s *= 0.5f;
    // The factors multiply: trapped in a highway outside guard mode gives 0.5 * 4, twice the
    // speed.
    if (PlayerCollidar::inHighway) s *= GameManager::Instance().IsGuardMode() ? 2.0f : 4.0f;
    if (AnimationController* anim = animator.Get()) {
        // From 0.8 to 1 times the constant neither call is made and the current animation stays.
        if (s < Constant::NormalSpeed * 0.8f) anim->Run();
        else if (s > Constant::NormalSpeed) anim->Glide();
    }
    return s;
}

glm::vec2 MoveStateContext::GetMoveDirection() const {
    bool hasJoystick = false;
    const bool dragging = JoystickDragging(hasJoystick);
    if (!hasJoystick) return {0, 1};
    if (dragging) return moveDirection;
    const OutForceReceiver* receiver = _outForceReceiver.Get();
    // With no drag, a strong wind leads the bird toward the receiver's target point instead of
    // along its stored course.
    if (receiver && glm::length(receiver->outForce) > flight::kStrongWind && receiver->target.Get()) {
        const glm::vec2 toTarget =
            BodySteering::Planar(receiver->target->transform().position() - transform().position());
        const float length = glm::length(toTarget);
        // On top of the target there is no direction to take, and dividing by the length would
        // break down, so the result is zero.
        return length <= 0.00001f ? glm::vec2(0, 0) : toTarget / length;
    }
    return moveDirection;
}

glm::vec3 MoveStateContext::GetOutForce() const {
    const OutForceReceiver* receiver = _outForceReceiver.Get();
    return receiver ? receiver->outForce : glm::vec3(0);
}

void MoveStateContext::Move(glm::vec2 dir) {
    if (currState == MoveState::ForceDash) return;
    // A zero direction changes nothing: a stopped bird stays stopped and a flying one keeps its
    // course.
    if (glm::length(dir) > 0) {
        moveDirection = dir;
        currState = MoveState::Normal;
    }
}

bool MoveStateContext::ForceDash(glm::vec2 dir) {
    if (currState == MoveState::ForceDash) return false;
    moveDirection = dir;
    DashMove(dir);
    currState = MoveState::ForceDash;
    return true;
}

void MoveStateContext::DashMove(glm::vec2 dir) {
    moveDirection = dir;
    if (Rigidbody* body = rigidbody.Get()) {
        VectorUtil::SetUpAxis(transform(), dir);
        body->angularVelocity = glm::vec3{0, 0, 0};
        // dir is scaled as it comes, so it has to be a unit vector for full dash speed; a length
        // of 0.5 would halve it.
        const glm::vec2 v = dir * (Constant::NormalSpeed * flight::kDashSpeedFactor);
        body->velocity = glm::vec3{v.x, v.y, 0};
    }
    if (AnimationController* anim = animator.Get()) anim->Dash();
    // The callback captures a Ref instead of this and looks it up when it fires, so a component
    // that is gone by then is skipped.
    gameObject().engine().scheduler().After(
        Constant::DashTime, [self = Ref<MoveStateContext>(this)] {
            if (MoveStateContext* context = self.Get()) context->ChangeToNormal();
        },
        TimeKind::Scaled, ObjectRef(&gameObject()));
}

void MoveStateContext::ChangeToNormal() {
    // Wind gathered during the dash is dropped before NormalSpeed reads it below.
    if (OutForceReceiver* receiver = _outForceReceiver.Get()) receiver->Clear();
    ResetFlyBody();
    if (AnimationController* anim = animator.Get()) anim->Run();
    currState = MoveState::Normal;
    moveSpeed = NormalSpeed();
    Boost();
}

// In Stop the timer is set but moveSpeed is not, so the boost waits until Move brings the bird
// back to Normal; StopMove cancels it.
void MoveStateContext::Boost() {
    if (currState != MoveState::Stop) moveSpeed = flight::kBoostSpeed;
    boostLeftTime = Constant::BoostTime;
}

void MoveStateContext::StopMove() {
    ResetFlyBody();
    if (Rigidbody* body = rigidbody.Get()) body->angularVelocity = glm::vec3{0, 0, 0};
    currState = MoveState::Stop;
    boostLeftTime = 0;
    if (AnimationController* anim = animator.Get()) anim->Stop();
}

void MoveStateContext::TransportTo(const glm::vec3& target, const glm::vec3& from) {
    GameObject* bird = GameUtil::GetPlayer();
    if (!bird) return;
    bird->transform().SetPosition({target.x, target.y, 0.0f});
    if (auto* movement = bird->GetComponentInChildren<MoveStateContext>(true)) {
        movement->ForceTurn(glm::vec2(target.x - from.x, target.y - from.y));
    }
}

// Turns the transform and stops its spin, but leaves moveDirection and the linear velocity as they
// were. A dir of almost no length is passed on as zero, since normalising it would divide by next
// to nothing.
void MoveStateContext::ForceTurn(glm::vec2 dir) {
    VectorUtil::SetUpAxis(transform(), glm::length(dir) <= 0.00001f ? glm::vec2(0) : glm::normalize(dir));
    if (Rigidbody* body = rigidbody.Get()) body->angularVelocity = glm::vec3{0, 0, 0};
}

// Undoes the spin that UpdateByOther adds during a dash. The quaternion is given w first, so these
// values are the identity.
void MoveStateContext::ResetFlyBody() {
    if (GameObject* body = flyBody.Get()) body->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace qv
