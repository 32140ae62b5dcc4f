/*
 * Counts updates and, at every hundredth, compares distances in the x-y plane.
 */
#include "game/world/cloud_safe_area_box.hpp"

#include <glm/glm.hpp>

#include "engine/core/transform.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/sky.hpp"

namespace qv {

void CloudSafeAreaBox::Update() {
    if (++frames_ < checkEvery) return;
    frames_ = 0;
    const glm::vec2 offset = glm::vec2(transform().position()) - glm::vec2(GameUtil::GetPlayerPos());
    // Squared on both sides to avoid a root; an offset of (6000, 8000) is exactly at the limit and
    // does not clear.
    if (glm::dot(offset, offset) > farAway * farAway) Sky().ClearSky();
}

}  // namespace qv
