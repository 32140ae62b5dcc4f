#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace qv {

// One point of a companion's anchor chain: it eases toward the point before it (the first point
// toward the bird, pinned beside it by its tracker), slower the nearer it is, so the chain
// stretches and sways behind the bird.
class FollowChain : public Component {
public:
    static constexpr float firstSpeed = 48;
    static constexpr float speedGrowth = 1.2f;  // each follower is this much faster

    ObjectRef _follow_target;
    int followers = 0;  // still to create after this point
    Ref<FollowChain> next;
    float maxSpeed = firstSpeed;
    int smoothDistance = 15;

    void Update() override;
    // Its smoothing job stops with it, also when it goes back to its pool.
    void OnDisable() override { job_.Stop(); }

    void SetTarget(GameObject* target, int followerCount);
    // Creates the followers still to make, each one following the one before.
    void Init();
    FollowChain* GetLast();
    // A new smoothing distance, so that the chain's give changes now and then.
    void ChangeDegree();

private:
    RoutineHandle job_;
};

}  // namespace qv
