/*
 * Flies a companion bird by steering its body towards the end of a follow chain that starts at the
 * player's bird, or towards a gem while one is set. OnEnable builds the chain before it starts the
 * offsets, because these are written to the PlayerTracker on the chain's first point. A repeating
 * job then moves that point around the bird, and FixedUpdate steers after it at intervals set by
 * personality. Followers are handed back to the pool whenever the chain is rebuilt or the
 * companion is cleaned up.
 */
#include "game/creatures/small_bird_controller.hpp"

#include <algorithm>

#include <glm/gtx/quaternion.hpp>

#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/creatures/companion_bird.hpp"
#include "game/creatures/follow_chain.hpp"
#include "game/creatures/player_tracker.hpp"
#include "game/creatures/small_bird_gen_manager.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/vector_util.hpp"

namespace qv {

namespace {

constexpr float kTiny = 0.00001f;

int FlockSize() { return SmallBirdGenManager::Instance().Count(); }

float BirdNormalSpeed() {
    GameObject* bird = GameUtil::GetPlayer();
    auto* context = bird ? bird->GetComponent<INormalSpeed>() : nullptr;
    // The fallback of 24 gives companions a top speed of 48, since FixedUpdate doubles it.
    return context ? context->NormalSpeed() : 24;
}

}  // namespace

void SmallBirdController::Awake() { body_ = GetComponent<Rigidbody>(); }

void SmallBirdController::OnEnable() {
    // The number of physics steps from one steering update to the next, redrawn at each enable so
    // that companions differ in how quickly they react.
    personality = RndUtil::Range(3, 15);
    steps_ = 0;
    EnsureChain();
    StartOffsets();
}

void SmallBirdController::OnDisable() {
    offsets_.Stop();
    RootSpriteController::OnDisable();
}

void SmallBirdController::CleanSelf() { ReturnFollowers(); }

// The chain starts at the bird at every enable. The pool places only the companion: its first
// point, a child, kept the place of its last use, or, for a companion built ahead of play with no
// bird about, the world's origin, 100,000 units from where the warm-up builds; followers made
// there would take half an hour to catch up.
void SmallBirdController::EnsureChain() {
    const glm::vec3 bird = GameUtil::GetPlayerPos();
    FollowChain* first = followChain_start.Get();
    if (!first) {
        GameObject* point = ObjectPool::Instance().GetObj(&transform(), bird, PrefabPath::followChain);
        first = point->GetComponent<FollowChain>();
        if (!first) return;
        // Added just once, when the point is first fetched; later enables find the same point
        // through followChain_start and reuse its tracker.
        point->AddComponent<PlayerTracker>();
        followChain_start = first;
    }
    first->transform().SetPosition(bird);
    // A point taken from the pool may have served as a faster follower.
    first->maxSpeed = FollowChain::firstSpeed;
    // The old followers must go before SetTarget builds new ones, while the first point's link to
    // them still exists.
    ReturnFollowers();
    first->SetTarget(GameUtil::GetPlayer(), chainFollowers);
    first->Init();
    // Steering aims at the end of the chain, so it can be read only after SetTarget and Init have
    // set the chain up.
    FlowTarget = first->GetLast();
}

// The followers fly free under the object holder, outside the companion's own parts: they go back
// to their pool with it, or a stored companion would leave them chasing its stored first point.
void SmallBirdController::ReturnFollowers() {
    FollowChain* first = followChain_start.Get();
    if (!first) return;
    FollowChain* point = first->next.Get();
    first->next.Reset();
    while (point) {
        // The link is read and cleared before the point is recycled, so the walk does not depend
        // on a pooled object and the point carries no old follower into its next use.
        FollowChain* after = point->next.Get();
        point->next.Reset();
        ObjectPool::Instance().RecycleObj(&point->gameObject());
        point = after;
    }
}

void SmallBirdController::StartOffsets() {
    offsets_.Stop();
    UpdatePosOnce();
    // An empty flock counts as one; a delay of zero would make this self-restarting job fire
    // without pause. A flock of five draws its delay between 100 and 200.
    const int n = std::max(FlockSize(), 1);
    Ref<SmallBirdController> self(this);
    offsets_ = AsyncUtil::Delay(RndUtil::Range(20 * n, 40 * n), [self] {
        if (auto* bird = self.Get()) bird->StartOffsets();
    });
}

PlayerTracker* SmallBirdController::Anchor() const {
    FollowChain* first = followChain_start.Get();
    return first ? first->GetComponent<PlayerTracker>() : nullptr;
}

void SmallBirdController::UpdatePosOnce() {
    PlayerTracker* anchor = Anchor();
    if (!anchor) return;
    const glm::vec2 u = RndUtil::InsideUnitCircle();
    const float n = float(FlockSize());
    // The circle widens with the flock and its centre lies 5 above the bird: with five companions
    // the offset falls within 10 units of that centre.
    anchor->diff = {2 * n * u.x, 2 * n * u.y + 5, 0};
    anchor->WithDiff = true;
}

void SmallBirdController::UpdatePosOnceSmallMove() {
    PlayerTracker* anchor = Anchor();
    if (!anchor) return;
    const glm::vec2 u = RndUtil::InsideUnitCircle();
    // Shifts the present offset by at most 10 units, and the next UpdatePosOnce replaces the sum,
    // so bumps do not add up for good.
    anchor->diff += glm::vec3(10 * u.x, 10 * u.y, 0);
    anchor->WithDiff = true;
}

void SmallBirdController::SetExactTarget4Collect(GameObject* gem) {
    // The first gem is kept until it is released; a second request neither redirects the companion
    // nor restarts its snatch clock.
    if (ExactTarget) return;
    ExactTarget = gem;
    snatchStart = Time::Get().time;
}

float SmallBirdController::TurnGainNearBird(float d) const {
    if (d >= nearBird) return zRotateSpeedConst;
    // Falls with the square of the distance, down to 0.01 at the bird: at half of nearBird, a
    // quarter of the range above 0.01 is left. Close companions thus turn gently.
    return (zRotateSpeedConst - 0.01f) * std::min((d / nearBird) * (d / nearBird), 1.0f) + 0.01f;
}

float SmallBirdController::SnatchGain(double t) const {
    // The gain climbs evenly from 1 to 10 times the normal one, being 5.5 times halfway through
    // snatchRise. After that the result is -1, which reverses the turn in Steer's angular velocity
    // branch, while the quaternion branch clamps it to no turn at all.
    if (t <= snatchRise) return zRotateSpeedConst * (1 + 9 * float(std::min(t / snatchRise, 1.0)));
    return -1;
}

void SmallBirdController::Steer(const glm::vec3& target, float gain, float dt) {
    glm::vec3 to = target - transform().position();
    // Normalizing a zero vector would give NaN, so a target at the companion's own position yields
    // no direction.
    glm::vec2 dir = glm::length(to) < kTiny ? glm::vec2(0) : glm::vec2(glm::normalize(to));
    if (QuaternionType) {
        // The rotation is set directly in this mode, and any spin left on the body would turn it
        // further.
        if (body_) body_->angularVelocity = glm::vec3(0);
        if (glm::length(to) >= kTiny) {
            const glm::quat goal = glm::rotation(glm::vec3(0, 1, 0), glm::normalize(to));
            transform().SetRotation(glm::slerp(transform().rotation(), goal, std::clamp(dt * gain, 0.0f, 1.0f)));
        }
        return;
    }
    const float angle = VectorUtil::GetZRotateAngle(glm::vec2(transform().up()), dir);
    if (body_) body_->angularVelocity = glm::vec3(0, 0, angle * dt * gain);
}

void SmallBirdController::FixedUpdate() {
    // With personality 10, nine steps out of ten end here and leave the velocities from the last
    // update as they are.
    if (++steps_ < personality) return;
    steps_ = 0;
    GameObject* gem = ExactTarget.Get();
    FollowChain* anchor = FlowTarget.Get();
    if (!gem && !anchor) return;
    const glm::vec3 here = transform().position();
    // A gem that was taken or has drifted out of reach is dropped, and the same step carries on
    // with the anchor if there is one.
    if (gem && (!gem->activeInHierarchy() || glm::distance(gem->transform().position(), here) > gemGiveUp)) {
        ExactTarget.Reset();
        gem = nullptr;
        if (!anchor) return;
    }
    const float dt = float(Time::Get().fixedDeltaTime);
    const double now = Time::Get().time;
    if (gem) {
        double t = now - snatchStart;
        // Starting the cycle over brings the gain back from -1 to its normal value, so a companion
        // that missed the gem makes another approach.
        if (t > snatchCycle) {
            snatchStart = now;
            t = 0;
        }
        zRotateSpeed = SnatchGain(t);
        Steer(gem->transform().position(), zRotateSpeed, dt);
    } else {
        // The turn gain depends on the distance to the bird itself, with depth ignored, although
        // the companion steers towards the anchor.
        const float d = glm::length(glm::vec2(GameUtil::GetPlayerPos()) - glm::vec2(here));
        zRotateSpeed = TurnGainNearBird(d);
        Steer(anchor->transform().position(), zRotateSpeed, dt);
    }
    maxSpeed = 2 * BirdNormalSpeed();
    float speed;
    if (gem) {
        const float b = glm::distance(gem->transform().position(), here);
        // Speed falls evenly from maxSpeed at nearBird to minSpeed at the gem; halfway in, it is
        // the mean of the two.
        speed = b >= nearBird ? maxSpeed : minSpeed + b / nearBird * (maxSpeed - minSpeed);
    } else {
        const float d = glm::distance(anchor->transform().position(), here);
        speed = minSpeed + std::min(d / nearBird, 1.0f) * (maxSpeed - minSpeed);
    }
    if (body_) body_->velocity = (QuaternionType ? transform().forward() : transform().up()) * speed;
}

}  // namespace qv
