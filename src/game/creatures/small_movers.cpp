/*
 * Three independent ways of moving an object about. The companion mover picks a target and a speed
 * in each physics step and leaves the turning to its base class; the chaser is driven by a force
 * in Update; the hopper sets its position directly from a routine that never ends by itself.
 */
#include "game/creatures/small_movers.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

namespace {
constexpr float kNear = 10;
constexpr float kBehind = 30;
constexpr float kHurry = 10;

float BirdSpeed(const GameObject* bird) {
    const auto* body = bird ? bird->GetComponent<Rigidbody>() : nullptr;
    return body ? glm::length(body->velocity) : 0;
}
}  // namespace

void SmallBirdMoveController::Start() {
    bird_ = GameUtil::GetPlayer();
    RedrawTurn();
}

// Each call schedules the next one a second later. The handle lets OnDisable break the chain, and
// a mover that no longer resolves ends it as well.
void SmallBirdMoveController::RedrawTurn() {
    MaxRotateSpeed = RndUtil::RangeF(4, 16);
    Ref<SmallBirdMoveController> self(this);
    redraw_ = AsyncUtil::Delay(1, [self] {
        if (auto* m = self.Get()) m->RedrawTurn();
    });
}

// With the bird at 40, a distance of 8 gives 40, 20 gives 50, and 30 or more gives MaxSpeed, which
// also caps the first two.
float SmallBirdMoveController::FlowSpeed(float d, float birdSpeed) const {
    float s = MaxSpeed;
    if (d <= kNear) s = birdSpeed;
    else if (d < kBehind) s = birdSpeed + kHurry;
    return std::min(s, MaxSpeed);
}

void SmallBirdMoveController::FixedUpdate() {
    if (!flowTarget && !ExactTarget) return;
    // Dropped before the aim is chosen, so the same step already falls back to the flow target.
    if (GameObject* gem = ExactTarget.Get(); gem && !gem->activeInHierarchy()) ExactTarget.Reset();
    const float dt = float(Time::Get().fixedDeltaTime);
    Accelerate(dt);
    const float birdSpeed = BirdSpeed(bird_.Get());
    GameObject* aim = ExactTarget ? ExactTarget.Get() : flowTarget.Get();
    if (ExactTarget) {
        // Unlike FlowSpeed, this is not capped by MaxSpeed.
        speed = birdSpeed + kHurry;
    } else if (GameObject* flow = flowTarget.Get()) {
        speed = FlowSpeed(glm::distance(flow->transform().position(), transform().position()), birdSpeed);
    }
    if (m_Rigidbody) m_Rigidbody->velocity = Heading() * speed;
    if (!aim) return;
    target = aim;
    zRotateSpeed = MaxRotateSpeed;
    Steer(dt);
}

void SmallBirdMoveController::SetTarget(GameObject* t) {
    flowTarget = t;
    active = true;
}

void SmallBirdMoveController::SetExactTarget(GameObject* t) {
    // The first gem holds: another is ignored until ExactTarget is cleared.
    if (!ExactTarget) ExactTarget = t;
}

void ChaseMove::Awake() { body_ = GetComponent<Rigidbody>(); }

void ChaseMove::Update() {
    GameObject* t = target.Get();
    if (!t) return;
    const glm::vec3 aim = t->transform().position() + lead * t->transform().forward();
    transform().LookAt(aim);
    // The push is the whole offset, so it grows with distance: 100 units from the aim gives a
    // force of 100, and it fades to nothing on arrival.
    if (body_) body_->AddForce(aim - transform().position());
}

void RandomMove::Start() {
    centre_ = GameUtil::GetPlayer();
    StartRoutine(Hopping());
}

Routine RandomMove::Hopping() {
    for (;;) {
        co_await WaitSeconds(RndUtil::Range(5, 15));
        if (GameObject* centre = centre_.Get()) {
            // The offset is taken from the bird's present place, not the last hop, so hops do not
            // add up to a drift; z stays the object's own.
            const glm::vec2 u = RndUtil::InsideUnitCircle() * hop;
            const glm::vec3 at = centre->transform().position();
            transform().SetPosition({at.x + u.x, at.y + u.y, transform().position().z});
        }
    }
}

}  // namespace qv
