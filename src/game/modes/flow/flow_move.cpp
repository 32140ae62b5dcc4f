#include "game/modes/flow/flow_move.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/flight/body_steering.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/vector_util.hpp"

namespace qv {

namespace {

// The unit direction of to in the x-y plane, zero when too short. The far-away marker lies at the
// largest float, whose square overflows: the vector is scaled down before it is measured.
glm::vec2 DirectionTo(const glm::vec3& to) {
    const float scale = std::max(std::fabs(to.x), std::fabs(to.y));
    if (scale < 1e-5f) return glm::vec2(0);
    return glm::normalize(glm::vec2(to.x / scale, to.y / scale));
}

}  // namespace

Rigidbody* FlowTailMove::Body() const { return gameObject().GetComponent<Rigidbody>(); }

void FlowTailMove::CleanSelf() {
    target.Reset();
    if (Rigidbody* body = Body()) {
        body->velocity = glm::vec3(0);
        body->angularVelocity = glm::vec3(0);
    }
    targetSpeed = RndUtil::RangeF(MinSpeed, MaxSpeed);
    rotateSpeed_ = RndUtil::RangeF(MinRotateSpeed, MaxRotateSpeed);
    speed_ = MinSpeed;
    gameObject().ForEachComponentInChildren<TrailRenderer>([](TrailRenderer* trail) { trail->Clear(); }, true);
    // Timed here rather than by a routine: flows are enabled all the time, and a routine's
    // schedule would allocate at each.
    nextRedraw_ = Time::Get().time + RndUtil::Raw(1);
}

void FlowTailMove::Face(const GameObject& t) {
    const glm::vec2 dir = DirectionTo(t.transform().position() - transform().position());
    if (dir != glm::vec2(0)) BodySteering::SetUpAxis(transform(), dir);
}

void FlowTailMove::SetTarget(GameObject* t) {
    if (t == target.Get()) return;
    const bool had = target.Get() != nullptr;
    target = t;
    if (!had && t) Face(*t);
}

void FlowTailMove::ChangeTarget(GameObject* t) {
    if (t) target = t;
}

void FlowTailMove::SetSpeedRatio(float r) { speedRatio = std::sin((1 - r) * glm::pi<float>()); }

void FlowTailMove::StopMove(float s) {
    target.Reset();
    speed_ = s;
}

void FlowTailMove::AdjustSpeedTo(float goal, float rate, float deltaTime) {
    if (goal < speed_) speed_ -= speed_ * deltaTime * rate;
    else if (goal > speed_) speed_ += speed_ * deltaTime * rate;
}

void FlowTailMove::FixedUpdate() {
    GameObject* t = target.Get();
    Rigidbody* body = Body();
    if (!t || !body) return;
    const float dt = float(Time::Get().deltaTime);
    if (Time::Get().time >= nextRedraw_) {
        targetSpeed = RndUtil::RangeF(MinSpeed, MaxSpeed);
        nextRedraw_ = Time::Get().time + RndUtil::Raw(1);
    }
    const glm::vec2 dir = DirectionTo(t->transform().position() - transform().position());
    const glm::vec2 heading(transform().up());
    const float angle = VectorUtil::GetZRotateAngle(heading, dir);
    body->angularVelocity = {0, 0, angle * dt * rotateSpeed_};
    AdjustSpeedTo(targetSpeed * speedRatio + 10, changeSpeedRate, dt);
    body->velocity = transform().up() * speed_;
}

}  // namespace qv
