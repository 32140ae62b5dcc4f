#pragma once
#include <vector>

#include "engine/ui/rect_transform.hpp"

namespace qv {

enum class FillOrigin360 { Bottom, Right, Top, Left };

// The part of `rect` covered by a pie of `amount` (0..1) of a full turn about its centre, starting
// at `origin` and turning clockwise (as seen on the screen) or not, as horizontal bands of at most
// `bands` rows. The draw list only has rectangles, so a pie is painted as strips.
std::vector<Rect> RadialFillStrips(const Rect& rect, float amount, FillOrigin360 origin, bool clockwise, int bands);

}  // namespace qv
