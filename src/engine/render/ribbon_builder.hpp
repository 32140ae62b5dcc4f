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
// turns smoothly through it. Where a point is narrower than minWidthPerDistance times its
// distance from the eye (the width of a pixel or two there), the strip is widened to that and
// made as much fainter, so a line thinner than a pixel keeps its brightness without breaking up.
void AppendRibbon(RibbonBatch& batch, std::span<const RibbonPoint> points, const glm::vec3& eye, bool closed = false,
                  float minWidthPerDistance = 0);

}  // namespace qv
