#pragma once

namespace qv {

class RectTransform;

// Where the fixed-scheme controls sit: a square of size pixels in a bottom corner, inset from the
// side and the bottom edge; the floating scheme parks them far off the screen.
enum class Corner { BottomLeft, BottomRight, OffScreen };

void PlaceInCorner(RectTransform& rect, Corner corner, float inset, float size);
// The fixed stick's corner for a scheme (1 right, -1 left); the pop button takes the other one.
Corner StickCorner(int scheme);
Corner PopButtonCorner(int scheme);

}  // namespace qv
