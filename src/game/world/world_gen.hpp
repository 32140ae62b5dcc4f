#pragma once
#include <glm/vec3.hpp>

namespace qv {

class GameObject;
class Transform;

// Creation helpers that need the world's tables and effects, on top of GenUtil's.
struct WorldGen {
    // One of the scene enemy spawner's wisp kinds, drawn uniformly, at local pos under parent and
    // initialised; null when the scene has no wisp kinds.
    static GameObject* GenOneGhostRnd(Transform* parent, const glm::vec3& pos);
    // A fog circle of that size centred on pos, started.
    static GameObject* GenFogCircle(const glm::vec3& pos, int size);
};

}  // namespace qv
