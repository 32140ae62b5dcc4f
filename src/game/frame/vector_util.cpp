/*
 * Plane geometry about the z axis: measures the signed angle between two vectors and turns a
 * transform to a heading.
 */
#include "game/frame/vector_util.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.hpp"

namespace qv {

float VectorUtil::GetZRotateAngle(const glm::vec2& from, const glm::vec2& to) {
    const double magnitudes = std::sqrt(double(from.x) * from.x + double(from.y) * from.y) *
                              std::sqrt(double(to.x) * to.x + double(to.y) * to.y);
    if (magnitudes < 1e-15) return 0.0f;
    const double dot = double(from.x) * to.x + double(from.y) * to.y;
    // Rounding can push the quotient just past 1, where acos would give NaN, hence the clamp.
    const auto angle = float(std::acos(std::clamp(dot / magnitudes, -1.0, 1.0)) * 57.29578);
    // The cross product gives the sign: from (1, 0) to (0, 1) it is 1, so the result is +90.
    const double cross = double(from.x) * to.y - double(from.y) * to.x;
    return cross > 0 ? angle : -angle;
}

void VectorUtil::SetUpAxis(Transform& transform, glm::vec2 dir) {
    if (glm::length(dir) <= 0.00001f) return;
    // Up is +y; a heading angle h about z maps it to (-sin h, cos h).
    const float heading = std::atan2(-dir.x, dir.y);
    transform.SetRotation(glm::angleAxis(heading, glm::vec3(0, 0, 1)));
}

}  // namespace qv
