#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"

namespace qv {

class PhysicsWorld;

enum class ForceMode {
    Force,           // mass-scaled and time-scaled: newtons
    Acceleration,    // time-scaled, mass ignored
    Impulse,         // mass-scaled, applied at once
    VelocityChange,  // applied at once, mass ignored
};

// A moving body. Our own integrator moves it in each physics step; nothing pushes it back out of
// what it touches. A kinematic body is moved only through its transform (and MovePosition).
class Rigidbody : public Component {
public:
    glm::vec3 velocity{0.0f};
    glm::vec3 angularVelocity{0.0f};  // radians per second; bodies turn about z only
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float mass = 1.0f;
    bool isKinematic = false;
    float maxAngularVelocity = 7.0f;  // the step clamps the angular speed to this

    // Forces gather until the next physics step.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // A push away from position that falls off linearly to nothing at radius (radius 0: no falloff).
    void AddExplosionForce(float force, const glm::vec3& position, float radius, ForceMode mode = ForceMode::Force);
    // Puts the body at position in the next physics step.
    void MovePosition(const glm::vec3& position);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Step(float dt);

    glm::vec3 acceleration_{0.0f};    // per second of the coming step
    glm::vec3 velocityChange_{0.0f};  // at once
    std::optional<glm::vec3> moveTarget_;
    PhysicsWorld* world_ = nullptr;
    size_t worldIndex_ = 0;
};

}  // namespace qv
