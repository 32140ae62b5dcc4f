#pragma once

#include "engine/core/component.hpp"
#include "engine/tween/tween_handle.hpp"

namespace qv {

// A slow breathing glow on its image while enabled: alpha to 0.1 over 1 s, to 0.3 over 2 s, to
// 0.1 over 3 s, again and again, in real time so it breathes on through a pause.
class GlowUI : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    TweenSequence loop_;
};

// Grows (or shrinks) its object from scale 1 to endSize over time seconds each time it is enabled.
class ChangeSize : public Component {
public:
    float endSize = 1.1f;
    float time = 0.4f;

    void OnEnable() override;
};

}  // namespace qv
