/*
 * Helpers that soften a colour and put colours on a trail or its material.
 */
#include "game/frame/color_util.hpp"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/color_space.hpp>

#include "engine/render/trail_renderer.hpp"

namespace qv {

glm::vec4 ColorUtil::DimColor(const glm::vec4& c) {
    // White has no hue to keep, so it leaves before saturation is forced. Pure red becomes (1,
    // 0.5, 0.5).
    if (c == glm::vec4(1.0f)) return c;
    glm::vec3 hsv = glm::hsvColor(glm::vec3(c));
    hsv.y = 0.5f;
    return {glm::rgbColor(hsv), 1.0f};
}

void ColorUtil::ColorStartEnd(TrailRenderer& trail, const glm::vec4& c) {
    trail.startColor = c;
    trail.endColor = c;
}

void ColorUtil::ColorMat(TrailRenderer& trail, const glm::vec4& c) { trail.material().SetColor("_EmissionColor", c); }

}  // namespace qv
