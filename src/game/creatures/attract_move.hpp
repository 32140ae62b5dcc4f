#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/frame/cleanable.hpp"

namespace qv {

class Rigidbody;

// The homing mover of wisps, spirits, companions and heal streams. It sits on a child of the
// moving root, which carries the body, and in every physics step turns the root toward its target
// and speeds it up along its heading (the root's up axis; its forward axis in the 3D variant).
class AttractMove : public Component, public ICleanable {
public:
    ObjectRef target;
    Rigidbody* m_Rigidbody = nullptr;  // the parent's body
    bool active = false;
    bool _can_move = true;
    float MaxSpeed = 192;
    float speedLimit = 192;
    float MaxRotateSpeed = 8;
    float start_speed = 0;
    float start_zRotateSpeed = 0;
    float accelerate = 0.1f;
    float accelerateMultip = 0;
    float rotateAccelerate = 0.1f;
    float speed = 0;
    float zRotateSpeed = 0;
    float zRotateSpeed4Show = 0;
    float deltaRotate = 0;
    bool FixedRotate = false;
    bool QuaternionType = false;

    void Awake() override;
    void OnEnable() override { CleanSelf(); }
    void FixedUpdate() override;
    void CleanSelf() override;

    void SetTarget(GameObject* t);
    void SetTargetFirstActive(GameObject* t);
    void ChangeTarget(GameObject* t);
    void Stop();
    void InitFirstAngle();
    void Direct(glm::vec2 d);
    void Speed(float s);

    GameObject* GetTarget() const { return target.Get(); }
    Transform& Root() const;
    glm::vec3 Heading() const;

protected:
    bool TargetActive() const;
    void FaceTarget();
    void Steer(float dt);
    void Accelerate(float dt);
};

}  // namespace qv
