/*
 * Flies a wisp after its target by steering and accelerating the rigid body found above it.
 * SetTarget starts the chase; from then on each FixedUpdate lets Steer turn the body and
 * Accelerate adjust the speed and write the velocity along the heading. QuaternionType chooses
 * between turning in space, with forward as the nose, and turning about z, with up as the nose.
 * CleanSelf puts everything back to the starting state.
 */
#include "game/creatures/attract_move.hpp"

#include <algorithm>

#include <glm/gtx/quaternion.hpp>

#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/frame/constant.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/vector_util.hpp"

namespace qv {

namespace {

// Below this length a vector has no usable direction, and normalizing it could give invalid
// numbers.
constexpr float kTinyDistance = 0.00001f;

// A clamp that, as the mover expects, settles on the upper bound when the bounds cross (a
// negative top speed keeps a wisp backing away).
float ClampLowFirst(float v, float lo, float hi) {
    // The order of the tests matters: 1 with bounds 0 and -2 passes the first and ends at -2.
    // std::clamp may not be used here, as it requires lo <= hi.
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    return v;
}

// The rotation whose forward (+z) axis looks along dir with up as the up hint.
glm::quat LookRotation(glm::vec3 dir, glm::vec3 up) {
    const glm::vec3 z = glm::normalize(dir);
    glm::vec3 x = glm::cross(up, z);
    // When dir runs along up, their cross product vanishes and the x axis stands in as the hint.
    if (glm::length(x) < kTinyDistance) x = glm::cross(glm::vec3(1, 0, 0), z);
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    return glm::quat_cast(glm::mat3(x, y, z));
}

}  // namespace

void AttractMove::Awake() {
    // The search starts at the parent, so a body on this object itself is not considered. With
    // none found, Root falls back to this object's own transform.
    if (Transform* parent = transform().parent()) m_Rigidbody = parent->gameObject().GetComponentInParent<Rigidbody>();
}

Transform& AttractMove::Root() const { return m_Rigidbody ? m_Rigidbody->transform() : transform(); }

// Must name the same axis that FaceTarget and Steer point at the target, or the wisp would fly
// sideways.
glm::vec3 AttractMove::Heading() const { return QuaternionType ? Root().forward() : Root().up(); }

void AttractMove::CleanSelf() {
    target.Reset();
    active = false;
    speedLimit = MaxSpeed;
    if (m_Rigidbody) {
        m_Rigidbody->velocity = glm::vec3(0);
        m_Rigidbody->angularVelocity = glm::vec3(0);
    }
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    Root().SetRotation(glm::quat(1, 0, 0, 0));
    speed = start_speed;
    zRotateSpeed = start_zRotateSpeed;
}

bool AttractMove::TargetActive() const {
    GameObject* t = target.Get();
    return t && t->activeInHierarchy();
}

// Turns the whole way at once, where Steer turns a little each step.
void AttractMove::FaceTarget() {
    GameObject* t = target.Get();
    if (!t) return;
    Transform& root = Root();
    const glm::vec3 to = t->transform().position() - root.position();
    if (glm::length(to) <= kTinyDistance) return;
    if (QuaternionType) root.SetRotation(LookRotation(to, glm::vec3(0, 0, -1)));
    else root.SetRotation(glm::rotation(glm::vec3(0, 1, 0), glm::normalize(to)));
}

void AttractMove::FixedUpdate() {
    if (!active || !_can_move) return;
    const float dt = float(gameObject().engine().time().deltaTime);
    // Without a target the wisp is not steered, but it still accelerates along its present
    // heading.
    if (!target) zRotateSpeed = 0;
    else Steer(dt);
    Accelerate(dt);
}

// The target must resolve, as it is used without a check; FixedUpdate and Stop test it before
// calling.
void AttractMove::Steer(float dt) {
    if (FixedRotate) return;
    zRotateSpeed = std::clamp(zRotateSpeed + rotateAccelerate * dt, 0.0f, MaxRotateSpeed);
    GameObject* t = target.Get();
    Transform& root = Root();
    glm::vec3 to = t->transform().position() - transform().position();
    glm::vec2 dir(0);
    // For the far-away object the flat turn uses the fixed up direction instead of the one
    // computed from positions.
    if (t == GameUtil::GetFarAway()) dir = GameUtil::GetUp();
    else if (glm::length(to) > kTinyDistance) dir = glm::vec2(glm::normalize(to));
    if (QuaternionType) {
        // The rotation is set directly below, so leftover spin from physics must not add to it.
        if (m_Rigidbody) m_Rigidbody->angularVelocity = glm::vec3(0);
        if (glm::length(to) > kTinyDistance) {
            const glm::quat goal = LookRotation(to, glm::vec3(0, 0, -1));
            // The share of the remaining turn made in this step: with dt 0.02 and zRotateSpeed 10
            // it is 0.4. The clamp to 1 prevents turning past the goal.
            root.SetRotation(glm::slerp(root.rotation(), goal, std::clamp(dt * zRotateSpeed * 2, 0.0f, 1.0f)));
        }
    } else if (m_Rigidbody) {
        const float angle = VectorUtil::GetZRotateAngle(glm::vec2(root.up()), dir);
        m_Rigidbody->angularVelocity = glm::vec3(0, 0, angle * dt * zRotateSpeed + deltaRotate);
    }
    zRotateSpeed4Show = zRotateSpeed;
}

void AttractMove::Accelerate(float dt) {
    if (speed > MaxSpeed) {
        speed = MaxSpeed;
    } else if (speed < MaxSpeed) {
        // Lifts a resting wisp to 1, because growth proportional to speed would never leave 0.
        if (speed < Constant::SMALL) speed = 1;
        // With a multiplier in use, growth is proportional: speed 4, accelerateMultip 0.5 and dt
        // 0.02 add 4 * 1.5 * 0.02 = 0.12. Otherwise accelerate is added at a constant rate.
        speed += (accelerateMultip > Constant::SMALL ? speed * (accelerateMultip + 1) : accelerate) * dt;
        speed = ClampLowFirst(speed, 0, MaxSpeed);
    }
    if (m_Rigidbody) m_Rigidbody->velocity = Heading() * speed;
}

void AttractMove::SetTarget(GameObject* t) {
    // Setting the same target again changes nothing, so repeated calls do not snap the rotation
    // anew.
    if (ObjectRef(t) == target) return;
    const auto showTrail = [](TrailRenderer* trail) { trail->gameObject().SetActive(true); };
    gameObject().ForEachComponentInChildren<TrailRenderer>(showTrail, true);
    target = t;
    active = true;
    // Once chasing, the wisp no longer rides along with the cell that spawned it.
    if (GameObject* holder = GameUtil::GetHolder()) Root().SetParent(&holder->transform(), true);
    FaceTarget();
}

void AttractMove::SetTargetFirstActive(GameObject* t) {
    if (active) return;
    SetTarget(t);
}

// Redirects a chase without the trails, the new parent or the instant turn of SetTarget, so the
// wisp curves towards the new target through Steer.
void AttractMove::ChangeTarget(GameObject* t) {
    if (!t) return;
    target = t;
    active = true;
}

// Does not halt the wisp but restarts its chase slowly: both speeds drop to 0 and one step is run
// at once, in which Accelerate, given a positive MaxSpeed, lifts the speed to 1 and adds to it, up
// to MaxSpeed.
void AttractMove::Stop() {
    if (!TargetActive()) return;
    speed = 0;
    zRotateSpeed = 0;
    const float dt = float(gameObject().engine().time().fixedDeltaTime);
    Steer(dt);
    Accelerate(dt);
}

void AttractMove::InitFirstAngle() {
    if (TargetActive()) FaceTarget();
}

void AttractMove::Direct(glm::vec2 d) {
    Transform& root = Root();
    const float angle = VectorUtil::GetZRotateAngle(glm::vec2(root.up()), d);
    // The angle is measured from the current up direction, so the turn is applied on top of the
    // present rotation, about the world's z axis.
    root.SetRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)) * root.rotation());
}

// Takes effect at once and is not limited here; a value above MaxSpeed lasts until the next
// Accelerate cuts it back.
void AttractMove::Speed(float s) {
    if (m_Rigidbody) m_Rigidbody->velocity = Heading() * s;
    speed = s;
}

}  // namespace qv
