#pragma once
#include "engine/core/component.hpp"

namespace qv {

// A gem's sparkle: its object (a camera-facing star) swells to `size` and back in a short
// flash once every `period` seconds of game time, `phase` seconds into the cycle, and is
// nothing between flashes.
class Glint : public Component {
public:
    float size = 1;
    float period = 1.6f;
    float phase = 0;
    float flash = 0.28f;  // how long a flash lasts
    void Update() override;
};

}  // namespace qv
