#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.hpp"

namespace qv {

// Taps in the world: a ray from the main camera through each new press, against the touch-area
// layer only. A crystal's touch box toggles its crystal; the bird's own touch area stops it.
class RayCastHitControl : public Component {
public:
    static constexpr int kTouchLayer = 31;
    static constexpr float kRayLength = 2147483648.0f;

    void Update() override;
    // Casts through a screen point (pixels, y down) and acts on what it meets; false on a miss.
    bool TouchAt(glm::vec2 screenPosition);
};

}  // namespace qv
