#pragma once
#include "engine/core/component.hpp"
#include "game/frame/cleanable.hpp"

namespace qv {

// Slides its object along its local y axis: local position (0, amplitude·sin(time·π·frequency +
// phase), 0), time in seconds of game time. Cleanable, with nothing of its own to forget, so that
// returning a composition reaches the pooled pieces hung on the patrol's object (a Comp5's Comp0):
// kept there, every reuse would add one more.
class PatrolMove : public Component, public ICleanable {
public:
    float amplitude = 0;
    float frequency = 0;
    float phase = 0;
    void Update() override;
    void CleanSelf() override {}
};

// Turns its object about the vertical axis at speed degrees per second.
class Rotate : public Component {
public:
    float speed = 0;
    void Update() override;
};

}  // namespace qv
