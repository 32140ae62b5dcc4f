#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class Rigidbody;

// The wandering mover of a wind flow: turns its body about z toward the target with a fixed gain
// and eases its speed toward (a target speed redrawn about every second) × the speed ratio + 10. A flow
// with no target is not driven: it stays where it is until a detector or its maker gives it one.
class FlowTailMove : public Component {
public:
    ObjectRef target;
    float MaxSpeed = 192;
    float MinSpeed = 10;
    float MaxRotateSpeed = 2;
    float MinRotateSpeed = 1;
    float speedRatio = 0;
    float targetSpeed = 0;
    float changeSpeedRate = 1;

    void OnEnable() override { CleanSelf(); }
    void FixedUpdate() override;

    // Ignored when t is already the target; the body faces t only when it had no target before.
    void SetTarget(GameObject* t);
    void ChangeTarget(GameObject* t);
    // r is the fraction of the flow's life left: slow at birth and at the end, fastest midway.
    void SetSpeedRatio(float r);
    void StopMove(float s);
    void AdjustSpeedTo(float goal, float rate, float deltaTime);
    void CleanSelf();
    float speed() const { return speed_; }

private:
    Rigidbody* Body() const;
    void Face(const GameObject& t);

    float speed_ = 0;
    float rotateSpeed_ = 1;
    double nextRedraw_ = 0;  // game time of the next target speed
};

}  // namespace qv
