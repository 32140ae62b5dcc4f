#pragma once
#include <glm/vec2.hpp>

namespace qv {

struct VectorUtil {
    // Signed angle in degrees turning `from` onto `to` in the x-y plane: positive counter-clockwise
    // (x right, y up); exactly opposite vectors give -180, a zero vector gives 0.
    static float GetZRotateAngle(const glm::vec2& from, const glm::vec2& to);
};

}  // namespace qv
