#pragma once
#include "engine/core/component.hpp"

namespace qv {

// Slides its object along its local y axis: local position (0, amplitude·sin(time·π·frequency +
// phase), 0), time in seconds of game time.
class PatrolMove : public Component {
public:
    float amplitude = 0;
    float frequency = 0;
    float phase = 0;
    void Update() override;
};

// Turns its object about the vertical axis at speed degrees per second.
class Rotate : public Component {
public:
    float speed = 0;
    void Update() override;
};

}  // namespace qv
