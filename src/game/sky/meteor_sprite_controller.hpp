#pragma once
#include <glm/glm.hpp>

#include "engine/core/routine.hpp"
#include "game/frame/recycle_root.hpp"

namespace qv {

// One meteor of a shower: flies along its direction for a second, stops and hides for a second
// more, then goes back to its pool.
class MeteorSpriteController : public RecursiveRecycleGoRoot {
public:
    int speed = 800;
    float lifeTime = 1;

    void Fire(const glm::vec3& direct);
    void CleanSelf() override;

private:
    RoutineHandle stop_;
    RoutineHandle recycle_;
};

}  // namespace qv
