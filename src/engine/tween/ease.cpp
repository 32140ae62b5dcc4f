/*
 * Maps a tween's linear progress to eased progress with closed formulas, keeping no state. Out
 * curves are their In curves turned about the middle, and InOut curves join an In half to an Out
 * half at t = 0.5. The input is not clamped here.
 */
#include "engine/tween/ease.hpp"

#include <numbers>
#include <cmath>

namespace qv {

namespace {
constexpr float kBack = 1.70158f;  // the usual overshoot: about 10 % past the end
constexpr float kPi = std::numbers::pi_v<float>;
}  // namespace

float EaseValue(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            const float u = 1 - t;
            return 1 - 4 * u * u * u;
        }
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return 0.5f * (1 - std::cos(t * kPi));
        // Negative until t reaches kBack / (kBack + 1), about 0.63; at 0.5 it gives about -0.09.
        case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + u * u * ((kBack + 1) * u + kBack);
        }
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, which shrinks its overshoot; the larger constant offsets
            // that.
            constexpr float s = kBack * 1.525f;
            if (t < 0.5f) {
                const float u = 2 * t;
                return 0.5f * u * u * ((s + 1) * u - s);
            }
            const float u = 2 * t - 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
    }
    // Reached only by a value outside the enumerators, which then plays as Linear.
    return t;
}

}  // namespace qv
