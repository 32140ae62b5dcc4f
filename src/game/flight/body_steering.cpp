/*
 * Holds the stateless flight math: easing a speed, and steering a body along its up axis.
 */
#include "game/flight/body_steering.hpp"

#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/frame/constant.hpp"
#include "game/frame/vector_util.hpp"

namespace qv::BodySteering {

glm::vec2 Planar(const glm::vec3& v) { return {v.x, v.y}; }

glm::vec2 PlanarOfUnit(const glm::vec3& v) {
    const float length = glm::length(v);
    // A vector tilted out of the plane comes out shorter than 1: (3, 0, 4) gives (0.6, 0).
    return length <= 0.00001f ? glm::vec2(0) : Planar(v) / length;
}

float AdjustSpeed(float speed, float target, float rate, float deltaTime) {
    // deltaTime * rate must stay below 1, or the speed would turn negative.
    if (target < speed) return speed - speed * deltaTime * rate;
    if (target > speed) {
        if (target > 1 && speed < 1) speed = 1;
        return speed + speed * deltaTime * rate;
    }
    return speed;
}

float SteerToward(Rigidbody& body, glm::vec2 dir, float speed, float deltaTime) {
    const glm::vec3 up = body.transform().up();
    const float turn = VectorUtil::GetZRotateAngle(Planar(up), dir);
    // A 90 degree turn at a 0.02 s frame gives 90 * 0.02 * 2 = 3.6, so the turn slows as the
    // heading nears dir.
    body.angularVelocity = glm::vec3{0, 0, turn * deltaTime * Constant::RotateSpeed};
    body.velocity = up * speed;
    return turn;
}

}  // namespace qv::BodySteering
