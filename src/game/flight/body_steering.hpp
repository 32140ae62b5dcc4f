#pragma once
#include <glm/glm.hpp>

namespace qv {

class Rigidbody;

// The movement math shared by both controller sets: the bird flies along its up axis and turns
// only about z.
namespace BodySteering {

glm::vec2 Planar(const glm::vec3& v);
// Unit (x, y) of v divided by its 3D length; zero when that length is 0.00001 or less.
glm::vec2 PlanarOfUnit(const glm::vec3& v);

// One frame of easing toward target: proportional to the speed itself, so it never settles
// exactly; a speed below 1 headed for a target above 1 starts from 1 (0 would never grow).
float AdjustSpeed(float speed, float target, float rate, float deltaTime);

// Turns the body toward dir through its angular velocity (degrees × frame time × 2, read by the
// physics step as radians per second) and sets its velocity along the current up axis. Returns the
// signed turn angle in degrees.
float SteerToward(Rigidbody& body, glm::vec2 dir, float speed, float deltaTime);

}  // namespace BodySteering
}  // namespace qv
