/*
 * Replaces a single point of a line in place, leaving the number of points alone.
 */
#include "engine/render/line_renderer.hpp"

#include "engine/core/log.hpp"

namespace qv {

void LineRenderer::SetPosition(int index, const glm::vec3& p) {
    // With 3 points the valid indices are 0 to 2, so index 3 only logs a warning.
    if (index < 0 || size_t(index) >= positions.size()) {
        Log::Warning("LineRenderer: point " + std::to_string(index) + " is outside the " +
                     std::to_string(positions.size()) + " points of the line");
        return;
    }
    positions[size_t(index)] = p;
}

}  // namespace qv
