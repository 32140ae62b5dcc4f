/*
 * Steers physics bodies toward a target, which may be swapped or lost at any time. Enabling resets
 * a flow and starts a chain of redraws of its goal speed; the physics step turns the body, eases
 * the speed toward that goal scaled by the owner's ratio, and sends the body along its up axis.
 * Without a target or a body the step does nothing. The heal stream adds only the trigger that
 * gives its inherited mover the bird as target.
 */
#include "game/creatures/flow_movers.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/frame/vector_util.hpp"

namespace qv {

namespace {

constexpr float kSpeedFloor = 10;  // the speed a flow keeps however slow its ratio

// The unit direction of to in the x-y plane, zero when too short. The far-away marker lies at the
// largest float, whose square overflows: the vector is scaled down before it is measured.
glm::vec2 DirectionTo(const glm::vec3& to) {
    // Dividing by the larger component keeps the direction and brings both parts within -1 to 1:
    // (30, 40) becomes (0.75, 1) and then (0.6, 0.8).
    const float scale = std::max(std::fabs(to.x), std::fabs(to.y));
    if (scale < 1e-5f) return glm::vec2(0);
    return glm::normalize(glm::vec2(to.x / scale, to.y / scale));
}

}  // namespace

void FlowMove::Awake() {
    Transform* parent = transform().parent();
    body_ = parent ? parent->gameObject().GetComponent<Rigidbody>() : nullptr;
    if (!body_) body_ = GetComponent<Rigidbody>();
}

Transform& FlowMove::Root() const { return body_ ? body_->transform() : transform(); }

void FlowMove::CleanSelf() {
    target.Reset();
    if (body_) {
        body_->velocity = glm::vec3(0);
        body_->angularVelocity = glm::vec3(0);
    }
    targetSpeed = RndUtil::RangeF(MinSpeed, MaxSpeed);
    zRotateSpeed = RndUtil::RangeF(MinRotateSpeed, MaxRotateSpeed);
    speed = MinSpeed;
    // Without this a reused flow would draw a streak from its old place to the new one.
    Root().gameObject().ForEachComponentInChildren<TrailRenderer>([](TrailRenderer* t) { t->Clear(); }, true);
    RedrawSpeedLater();
}

void FlowMove::RedrawSpeedLater() {
    // Stopping the pending job first keeps a single chain of redraws, even when a reset falls
    // between two of them.
    redraw_.Stop();
    redraw_ = AsyncUtil::Delay(RndUtil::Raw(1), [self = Ref<FlowMove>(this)] {
        if (FlowMove* m = self.Get()) {
            m->targetSpeed = RndUtil::RangeF(m->MinSpeed, m->MaxSpeed);
            m->RedrawSpeedLater();
        }
    });
}

void FlowMove::Face(const GameObject& t) {
    VectorUtil::SetUpAxis(Root(), DirectionTo(t.transform().position() - Root().position()));
}

void FlowMove::FixedUpdate() {
    GameObject* t = target.Get();
    if (!t || !body_) return;
    const float dt = float(Time::Get().deltaTime);
    Transform& root = Root();
    const glm::vec2 dir = DirectionTo(t->transform().position() - root.position());
    // The turn rate shrinks with the angle still to go. The step length is part of the gain, so
    // zRotateSpeed is tuned to the physics rate.
    body_->angularVelocity = {0, 0, VectorUtil::GetZRotateAngle(glm::vec2(root.up()), dir) * dt * zRotateSpeed};
    AdjustSpeedTo(targetSpeed * speedRatio + kSpeedFloor, changeSpeedRate);
    body_->velocity = root.up() * speed;
}

void FlowMove::AdjustSpeedTo(float goal, float rate) {
    const float dt = float(Time::Get().deltaTime);
    // The change is a share of the present speed: at 50, a rate of 1 and a step of 0.02 s, it is
    // 1. A speed of exactly 0 therefore stays 0.
    if (goal < speed) speed -= speed * dt * rate;
    else if (goal > speed) speed += speed * dt * rate;
}

void FlowMove::SetTarget(GameObject* t) {
    if (t == target.Get()) return;
    const bool had = target.Get() != nullptr;
    target = t;
    if (!had && t) Face(*t);
}

void FlowMove::ChangeTarget(GameObject* t) {
    // Null is ignored here, whereas SetTarget takes it to clear the target; the body is not turned
    // at once either.
    if (t) target = t;
}

// With r at 1 or 0 the ratio is about 0, at 0.5 it is 1, and at 0.25 about 0.71.
void FlowMove::SetSpeedRatio(float r) { speedRatio = std::sin((1 - r) * glm::pi<float>()); }

void FlowMove::StopMove(float s) {
    target.Reset();
    speed = s;
}

void FlowAttractMove::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(TagConstant::Player)) return;
    GameObject* bird = GameUtil::GetPlayer();
    // A stream already homing on the bird is left alone, so a second touch does not restart its
    // effect.
    if (!bird || GetTarget() == bird) return;
    SetTarget(bird);
    if (GameObject* effect = EffectObj.Get()) {
        effect->SetActive(true);
        if (auto* particles = effect->GetComponent<ParticleSystem>()) particles->Play();
    }
}

}  // namespace qv
