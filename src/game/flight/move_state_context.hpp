#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/creatures/companion_bird.hpp"
#include "game/flight/move_state.hpp"

namespace qv {

class Rigidbody;
class AnimationController;
class OutForceReceiver;

// The bird's movement state machine: each frame it turns the body toward the wanted heading and
// sets its velocity along the heading at the current speed.
class MoveStateContext : public Component, public INormalSpeed {
public:
    MoveState currState = MoveState::Stop;
    Ref<Rigidbody> rigidbody;
    float boostLeftTime = 0;
    ObjectRef flyBody;  // the visual body "FlyBody", rolled during a dash
    Ref<AnimationController> animator;
    float moveSpeed = 0;
    glm::vec2 moveDirection{0, 0};
    bool Trapped = false;
    Ref<OutForceReceiver> _outForceReceiver;
    ObjectRef _parrot_gameObject;

    void Awake() override;

    void Init(Rigidbody* body, GameObject* visualBody, AnimationController* animationController);
    // The per-frame step, run by the move controller.
    void UpdateByOther();

    void Move(glm::vec2 dir);
    // Returns whether the dash started (a dash in progress ignores the request).
    bool ForceDash(glm::vec2 dir);
    void Boost();
    void StopMove();
    void ForceTurn(glm::vec2 dir);
    // Puts the bird at (target.x, target.y, 0), turned at once toward target - from.
    static void TransportTo(const glm::vec3& target, const glm::vec3& from);
    float NormalSpeed() override;
    glm::vec2 GetMoveDirection() const;
    glm::vec3 GetOutForce() const;
    void FixedCameraStrat(glm::vec2 dir) { moveDirection = dir; }

private:
    void UpdateVelocity(glm::vec2 dir, float speed);
    void AdjustSpeedTo(float target, float rate);
    void DashMove(glm::vec2 dir);
    void ChangeToNormal();
    bool JoystickDragging(bool& hasJoystick) const;
    void ResetFlyBody();
};

}  // namespace qv
