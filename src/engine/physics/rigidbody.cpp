/*
 * Gathers pushes between physics steps and turns them into motion of the object's transform.
 * AddForce sorts each push into a rate, which Step multiplies by dt, or a change applied whole;
 * Step spends both and clears them. The velocity is updated before the position, so a push already
 * moves the body in the step that consumes it.
 */
#include "engine/physics/rigidbody.hpp"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.hpp"
#include "engine/physics/physics_world.hpp"

namespace qv {

namespace {
// The lightest mass a body may have, so a zero or negative mass cannot divide by zero.
constexpr float kMinimumMass = 1e-7f;
}  // namespace

// With mass 2 and a step of 0.02, a Force of 10 adds 0.1 to the velocity, while an Impulse of 10
// adds 5.
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    const float inverseMass = 1.0f / std::max(mass, kMinimumMass);
    switch (mode) {
        case ForceMode::Force: acceleration_ += force * inverseMass; break;
        case ForceMode::Acceleration: acceleration_ += force; break;
        case ForceMode::Impulse: velocityChange_ += force * inverseMass; break;
        case ForceMode::VelocityChange: velocityChange_ += force; break;
    }
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, ForceMode mode) {
    const glm::vec3 away = transform().position() - position;
    const float distance = glm::length(away);
    if (radius > 0.0f && distance > radius) return;
    if (distance <= 0.0f) return;  // at the very centre there is no way to push
    // With radius 10, a body 4 away gets 0.6 of the force.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    AddForce(away / distance * (force * falloff), mode);
}

void Rigidbody::MovePosition(const glm::vec3& position) { moveTarget_ = position; }

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = gameObject().engine().GetSystem<PhysicsWorld>()) world->Register(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Unregister(*this);
}

void Rigidbody::Step(float dt) {
    Transform& t = transform();
    if (isKinematic) {
        // Pushes on a kinematic body are dropped, so they don't burst out together when it turns
        // dynamic again.
        acceleration_ = velocityChange_ = glm::vec3(0.0f);
    } else {
        velocity += acceleration_ * dt + velocityChange_;
        acceleration_ = velocityChange_ = glm::vec3(0.0f);
        // Drag as PhysX applies it: a linear loss per step, clamped so it never reverses motion.
        velocity *= std::clamp(1.0f - drag * dt, 0.0f, 1.0f);
        angularVelocity *= std::clamp(1.0f - angularDrag * dt, 0.0f, 1.0f);
        const float spin = glm::length(angularVelocity);
        // Scales the whole vector, which keeps the axis of the spin.
        if (spin > maxAngularVelocity) angularVelocity *= std::max(maxAngularVelocity, 0.0f) / spin;
    }
    // Runs for kinematic bodies too, hence its place before the return. A dynamic body lands on
    // the target and then still moves on by its velocity.
    if (moveTarget_) {
        t.SetPosition(*moveTarget_);
        moveTarget_.reset();
    }
    if (isKinematic) return;
    if (velocity != glm::vec3(0.0f)) t.SetPosition(t.position() + velocity * dt);
    if (const float turn = angularVelocity.z * dt; turn != 0.0f) {
        // Multiplying from the left turns the body about the world's z, not its own.
        t.SetRotation(glm::angleAxis(turn, glm::vec3(0, 0, 1)) * t.rotation());
    }
}

}  // namespace qv
