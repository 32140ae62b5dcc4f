#pragma once

namespace qv {

// The shape of a tween's progress over one loop.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
};

// Eased progress for t in [0, 1]: 0 at 0 and 1 at 1; the Back curves overshoot in between.
float EaseValue(Ease ease, float t);

}  // namespace qv
