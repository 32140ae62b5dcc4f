/*
 * Builds a random zigzag of offsets once, then reads it back by linear interpolation. The
 * constructor advances the caller's generator and puts a zero point at each end, so OffsetAt can
 * rely on having at least two points.
 */
#include "engine/tween/shake_path.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace qv {

namespace {

glm::vec3 RandomUnit(std::minstd_rand& random) {
    std::uniform_real_distribution<float> z(-1.0f, 1.0f), angle(0.0f, glm::two_pi<float>());
    // Uniform height and angle spread the directions evenly over the sphere; the max keeps
    // rounding from handing sqrt a negative.
    const float h = z(random), a = angle(random), r = std::sqrt(std::max(0.0f, 1 - h * h));
    return {r * std::cos(a), r * std::sin(a), h};
}

// `direction` turned by up to `degrees` about an axis across it.
glm::vec3 Deviate(const glm::vec3& direction, float degrees, std::minstd_rand& random) {
    glm::vec3 axis = glm::cross(direction, RandomUnit(random));
    // A random vector nearly parallel to the direction gives no usable axis, and z fails too when
    // the direction lies along it.
    if (glm::length(axis) < 1e-4f) axis = glm::cross(direction, glm::vec3(0, 0, 1));
    if (glm::length(axis) < 1e-4f) axis = glm::vec3(1, 0, 0);
    std::uniform_real_distribution<float> turn(-degrees, degrees);
    return glm::angleAxis(glm::radians(turn(random)), glm::normalize(axis)) * direction;
}

}  // namespace

ShakePath::ShakePath(double duration, const glm::vec3& strength, int vibrato, float randomness, bool fadeOut,
                     std::minstd_rand& random) {
    const int jolts = std::max(1, int(std::lround(std::max(vibrato, 1) * std::max(duration, 0.0))));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    points_.reserve(size_t(jolts) + 2);
    points_.emplace_back(0.0f);
    glm::vec3 direction = RandomUnit(random);
    for (int i = 0; i < jolts; ++i) {
        if (i > 0) direction = Deviate(-direction, randomness, random);
        // With 5 jolts the factors are 1, 0.8, 0.6, 0.4 and 0.2.
        const float fade = fadeOut ? float(jolts - i) / float(jolts) : 1.0f;
        points_.push_back(direction * strength * fade);
    }
    points_.emplace_back(0.0f);
}

glm::vec3 ShakePath::OffsetAt(float u) const {
    const float x = std::clamp(u, 0.0f, 1.0f) * float(points_.size() - 1);
    // At u = 1 the index is held back so that i + 1 stays in range and the mix lands on the last
    // point.
    const size_t i = std::min(size_t(x), points_.size() - 2);
    return glm::mix(points_[i], points_[i + 1], x - float(i));
}

}  // namespace qv
