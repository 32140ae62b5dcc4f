#pragma once
#include <glm/vec4.hpp>

namespace qv {

class TrailRenderer;

struct ColorUtil {
    // Opaque white stays; any other colour keeps its hue and value at saturation 0.5, opaque.
    static glm::vec4 DimColor(const glm::vec4& c);
    // The trail's start and end colours.
    static void ColorStartEnd(TrailRenderer& trail, const glm::vec4& c);
    // The trail material's "_EmissionColor".
    static void ColorMat(TrailRenderer& trail, const glm::vec4& c);
};

}  // namespace qv
