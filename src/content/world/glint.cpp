/*
 * Makes an object sparkle by recomputing its scale from game time, peaking 0.14 seconds into each
 * cycle with the default flash.
 */
#include "content/world/glint.hpp"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace qv {

void Glint::Update() {
    const float t = std::fmod(float(Time::Get().time) + phase, period);
    const float s = t < flash ? std::sin(t / flash * glm::pi<float>()) : 0.0f;
    transform().SetLocalScale(glm::vec3(size * s));
}

}  // namespace qv
