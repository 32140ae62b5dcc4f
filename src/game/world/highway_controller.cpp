/*
 * Fits a highway's box to one link, so a direction 1000 units long gives a y scale of 850, and
 * leaves the rotation alone before a near-zero length would be divided by.
 */
#include "game/world/highway_controller.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.hpp"

namespace qv {

void HighwayController::SetInit(const glm::vec3& direction) {
    const float length = glm::length(direction);
    transform().SetLocalScale({width, length - endGap, height});
    if (length <= 1e-5f) return;
    transform().SetRotation(glm::quat(glm::vec3(0, 1, 0), direction / length));
}

}  // namespace qv
