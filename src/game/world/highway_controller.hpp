#pragma once
#include <glm/vec3.hpp>

#include "game/frame/root_sprite_controller.hpp"

namespace qv {

// A wind highway between two riddles: a stretched box (tag "Highway") that speeds up the bird
// inside it, laid at the midpoint of a link with its up axis along the link.
class HighwayController : public RootSpriteController {
public:
    static constexpr float width = 90, height = 50;
    static constexpr float endGap = 150;  // the length left free at the two ends together

    // Local scale (90, |direction| - 150, 50), up axis along direction (left as it is for a
    // direction of length 1e-5 or less).
    void SetInit(const glm::vec3& direction);
};

}  // namespace qv
