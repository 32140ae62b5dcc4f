#pragma once
#include <glm/glm.hpp>

namespace qv {

// A half line: where it starts and the way it points (not necessarily of unit length).
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    glm::vec3 GetPoint(float distance) const { return origin + glm::normalize(direction) * distance; }
};

}  // namespace qv
