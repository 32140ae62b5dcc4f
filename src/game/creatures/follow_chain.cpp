/*
 * Builds a line of points, each linked to the one before, and lets them ease along frame by frame.
 * A point needs its target and follower count before Init, which makes the rest of the line
 * recursively.
 */
#include "game/creatures/follow_chain.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

namespace {
constexpr double kDegreePeriod = 10;
}  // namespace

void FollowChain::Update() {
    GameObject* target = _follow_target.Get();
    if (!target) return;
    const glm::vec3 to = target->transform().position() - transform().position();
    const float d = glm::length(to);
    // Guards the division by d below.
    if (d <= 0) return;
    // Full speed from smoothDistance outward, less within it: at 48 and 15, a gap of 5 gives 16
    // units a second. The step is capped at the gap, so a long frame cannot overshoot.
    const float step = maxSpeed * std::min(d / float(smoothDistance), 1.0f) * float(Time::Get().deltaTime);
    transform().SetPosition(transform().position() + to / d * std::min(step, d));
}

void FollowChain::SetTarget(GameObject* target, int followerCount) {
    _follow_target = target;
    followers = followerCount;
}

void FollowChain::Init() {
    if (followers <= 0) return;
    GameObject* point =
        GenUtil::UnderHolder(PrefabPath::followChain, transform().position());
    FollowChain* follower = point->GetComponent<FollowChain>();
    if (!follower) return;
    // Speed and count are set before the follower's own Init, which reads them: two followers
    // after a point of 48 get 57.6 and 69.12. The last has none to make and returns early, so its
    // smoothing distance stays fixed.
    follower->maxSpeed = maxSpeed * speedGrowth;
    follower->SetTarget(&gameObject(), followers - 1);
    next = follower;
    follower->Init();
    Ref<FollowChain> self(this);
    job_.Stop();
    job_ = AsyncUtil::ScheduleDo(RndUtil::Raw(1), kDegreePeriod, [self] {
        if (auto* chain = self.Get()) chain->ChangeDegree();
    });
}

// Returns this point itself when it has no follower; a follower that is gone ends the walk.
FollowChain* FollowChain::GetLast() {
    FollowChain* last = this;
    while (FollowChain* n = last->next.Get()) last = n;
    return last;
}

void FollowChain::ChangeDegree() { smoothDistance = RndUtil::Range(10, 30); }

}  // namespace qv
