#pragma once
#include <memory_resource>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/small_object_pool.hpp"

namespace qv {

// The offsets a shake passes through: vibrato × duration jolts at even intervals, each turned
// away from the last by 180° give or take `randomness` degrees, shrinking to nothing when it
// fades out, and back to rest at the end.
class ShakePath {
public:
    ShakePath(double duration, const glm::vec3& strength, int vibrato, float randomness, bool fadeOut,
              std::minstd_rand& random);

    // Offset at progress u in [0, 1]; zero at both ends.
    glm::vec3 OffsetAt(float u) const;
    size_t joltCount() const { return points_.size() - 2; }

private:
    // From the engine's pool: a shake is made at every jolt of the camera.
    std::pmr::vector<glm::vec3> points_{&SmallObjectPool()};
};

}  // namespace qv
