#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/frame/cleanable.hpp"

namespace qv {

class Rigidbody;

// The wandering mover of wind flows, river trails and winds: it turns its body about z toward the
// target with a fixed gain and eases its speed toward (a goal redrawn about every second) × the
// speed ratio its owner sets over its life + 10. It drives the body of its parent, or its own. With
// no target it is not driven: it stays where it is until a detector or its maker gives it one.
class FlowMove : public Component, public ICleanable {
public:
    ObjectRef target;
    float MaxSpeed = 192;
    float MinSpeed = 0;
    float MaxRotateSpeed = 0;
    float MinRotateSpeed = 0;
    float speedRatio = 0;
    float targetSpeed = 0;
    float changeSpeedRate = 1;
    float speed = 0;
    float zRotateSpeed = 0;

    void Awake() override;
    void OnEnable() override { CleanSelf(); }
    void OnDisable() override { redraw_.Stop(); }
    void FixedUpdate() override;
    void CleanSelf() override;

    // Ignored when t is already the target; the body faces t only when it had no target before.
    void SetTarget(GameObject* t);
    void ChangeTarget(GameObject* t);
    // r is the share of its life still to come: slow at birth and at the end, fastest between.
    void SetSpeedRatio(float r);
    void StopMove(float s);
    void AdjustSpeedTo(float goal, float rate);

private:
    Transform& Root() const;
    void Face(const GameObject& t);
    void RedrawSpeedLater();

    Rigidbody* body_ = nullptr;
    RoutineHandle redraw_;
};

// A heal stream's mover: idle until the bird touches it, then it homes on the bird as a wisp
// would, showing its effect as it sets off.
class FlowAttractMove : public AttractMove {
public:
    ObjectRef EffectObj;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace qv
