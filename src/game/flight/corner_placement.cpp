#include "game/flight/corner_placement.hpp"

#include "engine/ui/rect_transform.hpp"

namespace qv {

namespace {
constexpr float kOffScreenInset = -9999;
}

void PlaceInCorner(RectTransform& rect, Corner corner, float inset, float size) {
    const bool left = corner == Corner::BottomLeft;
    if (corner == Corner::OffScreen) inset = kOffScreenInset;
    // Anchored to the bottom corner (canvas y runs up); the pivot is the control's own corner there.
    const glm::vec2 anchor = left ? glm::vec2(0, 0) : glm::vec2(1, 0);
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.pivot = anchor;
    rect.sizeDelta = glm::vec2(size);
    rect.SetAnchoredPosition({left ? inset : -inset, inset});
}

Corner StickCorner(int scheme) {
    if (scheme == 1) return Corner::BottomRight;
    if (scheme == -1) return Corner::BottomLeft;
    return Corner::OffScreen;
}

Corner PopButtonCorner(int scheme) {
    if (scheme == 1) return Corner::BottomLeft;
    if (scheme == -1) return Corner::BottomRight;
    return Corner::OffScreen;
}

}  // namespace qv
