/*
 * Builds ribbon geometry by giving each point two vertices, set half a width to either side across
 * both the ribbon's direction and the line to the eye, then joining neighbouring pairs with two
 * triangles.
 */
#include "engine/render/ribbon_builder.hpp"

#include <algorithm>

namespace qv {

void AppendRibbon(RibbonBatch& batch, std::span<const RibbonPoint> points, const glm::vec3& eye, bool closed,
                  float minWidthPerDistance) {
    const size_t n = points.size();
    if (n < 2) return;
    // The batch may already hold other strips, so this one's indices start after their vertices.
    const uint32_t first = uint32_t(batch.vertices.size());
    glm::vec3 lastSide(0, 0, 1);
    for (size_t i = 0; i < n; ++i) {
        const bool wrap = closed && n > 2;
        // For a closed strip A, B, C, A both ends take C as the point before and B as the one
        // after, so their sides agree and no seam shows.
        const glm::vec3 before = points[i > 0 ? i - 1 : (wrap ? n - 2 : i)].position;
        const glm::vec3 after = points[i + 1 < n ? i + 1 : (wrap ? 1 : i)].position;
        const glm::vec3 along = after - before;
        const glm::vec3 side = glm::cross(along, eye - points[i].position);
        const float len = glm::length(side);
        // Seen end on, or two points in one place: keep the last good side.
        if (len > 1e-6f) lastSide = side / len;
        const float least = minWidthPerDistance * glm::distance(eye, points[i].position);
        const float width = std::max(points[i].width, least);
        glm::vec4 color = points[i].color;
        // A width of 0.5 widened to 2 keeps a quarter of its alpha.
        if (width > 0) color.a *= std::max(points[i].width, 0.0f) / width;
        const glm::vec3 half = lastSide * (width * 0.5f);
        const float u = float(i) / float(n - 1);
        batch.vertices.push_back({points[i].position - half, color, {u, 0}});
        batch.vertices.push_back({points[i].position + half, color, {u, 1}});
    }
    for (uint32_t i = 0; i + 1 < uint32_t(n); ++i) {
        const uint32_t a = first + 2 * i;
        batch.indices.insert(batch.indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
}

}  // namespace qv
