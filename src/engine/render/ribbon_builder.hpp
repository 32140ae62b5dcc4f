#pragma once
#include <span>

#include <glm/glm.hpp>

#include "engine/render/render_frame.hpp"

namespace qv {

struct RibbonPoint {
    glm::vec3 position;
    float width;
    glm::vec4 color;
};

// Appends a strip through the points that turns its face to the eye, as trails and lines are
// drawn. Fewer than two points add nothing. A closed strip repeats its first point last and
// turns smoothly through it.
void AppendRibbon(RibbonBatch& batch, std::span<const RibbonPoint> points, const glm::vec3& eye, bool closed = false);

}  // namespace qv
