#pragma once
#include <glm/vec2.hpp>

namespace qv {

class Transform;

struct VectorUtil {
    // Signed angle in degrees turning `from` onto `to` in the x-y plane: positive counter-clockwise
    // (x right, y up); exactly opposite vectors give -180, a zero vector gives 0.
    static float GetZRotateAngle(const glm::vec2& from, const glm::vec2& to);
    // Turns the transform about z so that its up axis points along dir. A vanishing direction has
    // no heading to take, so the rotation is left as it is rather than filled with NaN.
    static void SetUpAxis(Transform& transform, glm::vec2 dir);
};

}  // namespace qv
