#include "engine/ui/radial_fill.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Clockwise angle (as seen on the screen, y up here) from the downward direction, in [0, 2pi).
float ClockAngle(glm::vec2 p) {
    // Down is (0,-1); turning clockwise on screen goes to the left, up, then right.
    float a = std::atan2(-p.x, -p.y);
    if (a < 0) a += kTurn;
    return a;
}

float OriginAngle(FillOrigin360 origin) {
    switch (origin) {
        case FillOrigin360::Bottom: return 0;
        case FillOrigin360::Left: return kTurn * 0.25f;
        case FillOrigin360::Top: return kTurn * 0.5f;
        case FillOrigin360::Right: return kTurn * 0.75f;
    }
    return 0;
}

bool Covered(glm::vec2 p, float start, float sweep, bool clockwise) {
    float rel = clockwise ? ClockAngle(p) - start : start - ClockAngle(p);
    rel = std::fmod(rel + 2 * kTurn, kTurn);
    return rel < sweep;
}

}  // namespace

std::vector<Rect> RadialFillStrips(const Rect& rect, float amount, FillOrigin360 origin, bool clockwise, int bands) {
    std::vector<Rect> out;
    amount = std::clamp(amount, 0.0f, 1.0f);
    const glm::vec2 size = rect.size();
    if (amount <= 0 || size.x <= 0 || size.y <= 0) return out;
    if (amount >= 1) return {rect};
    bands = std::max(bands, 1);
    const glm::vec2 c = rect.center();
    const float start = OriginAngle(origin);
    const float sweep = amount * kTurn;
    // The two edges of the pie, as directions (clockwise angle a -> (-sin a, -cos a)).
    const float edges[2] = {start, clockwise ? start + sweep : start - sweep};
    for (int i = 0; i < bands; ++i) {
        const float y0 = rect.min.y + size.y * float(i) / float(bands);
        const float y1 = rect.min.y + size.y * float(i + 1) / float(bands);
        const float dy = (y0 + y1) * 0.5f - c.y;
        // Along a row the angle changes monotonically, so the row's covered part is cut only where
        // an edge of the pie crosses it.
        std::vector<float> cuts{rect.min.x, rect.max.x};
        for (float e : edges) {
            const glm::vec2 d{-std::sin(e), -std::cos(e)};
            if (std::abs(d.y) < 1e-6f) continue;
            const float t = dy / d.y;
            if (t <= 0) continue;
            const float x = c.x + d.x * t;
            if (x > rect.min.x && x < rect.max.x) cuts.push_back(x);
        }
        std::sort(cuts.begin(), cuts.end());
        for (size_t k = 0; k + 1 < cuts.size(); ++k) {
            const float x0 = cuts[k], x1 = cuts[k + 1];
            if (x1 - x0 <= 1e-6f || !Covered({(x0 + x1) * 0.5f - c.x, dy}, start, sweep, clockwise)) continue;
            if (!out.empty() && out.back().min.y == y0 && std::abs(out.back().max.x - x0) < 1e-6f) {
                out.back().max.x = x1;  // join with the strip just left of it
            } else {
                out.push_back({{x0, y0}, {x1, y1}});
            }
        }
    }
    return out;
}

}  // namespace qv
