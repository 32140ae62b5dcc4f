#pragma once
#include <glm/vec4.hpp>

namespace qv {

struct ColorUtil {
    // Opaque white stays; any other colour keeps its hue and value at saturation 0.5, opaque.
    static glm::vec4 DimColor(const glm::vec4& c);
};

}  // namespace qv
