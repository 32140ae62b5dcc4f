#pragma once
#include <glm/vec3.hpp>

namespace qv {

// A component that fills a spawn cube when the cube is placed; range is the cube's edge on each axis.
class ISpawner {
public:
    virtual ~ISpawner() = default;
    virtual void Spawn(const glm::vec3& range) = 0;
};

}  // namespace qv
