#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "game/creatures/attract_move.hpp"

namespace qv {

// A companion mover of the homing kind: it keeps pace with the bird near its flow target, hurries
// when behind, and makes for a gem at the bird's speed plus 10, turning at a gain redrawn every
// second.
class SmallBirdMoveController : public AttractMove {
public:
    ObjectRef ExactTarget;
    ObjectRef flowTarget;

    void Start() override;
    void OnDisable() override { redraw_.Stop(); }
    void FixedUpdate() override;

    void SetTarget(GameObject* t);
    void SetExactTarget(GameObject* t);
    void ClearExactTarget() { ExactTarget.Reset(); }
    // The speed it holds at a 3D distance from its flow target, the bird flying at birdSpeed.
    float FlowSpeed(float distance, float birdSpeed) const;

private:
    void RedrawTurn();
    ObjectRef bird_;
    RoutineHandle redraw_;
};

// Pursues a point 50 units ahead of its target, pushed there by a force.
class ChaseMove : public Component {
public:
    static constexpr float lead = 50;

    ObjectRef target;

    void Awake() override;
    void Update() override;
    void SetTarget(GameObject* t) { target = t; }

private:
    Rigidbody* body_ = nullptr;
};

// Hops to a random spot within 5 units of the bird every 5 to 14 s.
class RandomMove : public Component {
public:
    static constexpr float hop = 5;

    void Start() override;

private:
    Routine Hopping();
    ObjectRef centre_;
};

}  // namespace qv
