#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.hpp"

namespace qv {

// An axis-aligned rectangle; in canvas units y runs up.
struct Rect {
    glm::vec2 min{0};
    glm::vec2 max{0};
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The place of a widget inside its parent's rectangle, in canvas units with y up: the anchors are
// fractions of the parent's rectangle (0,0 its bottom left), the pivot a fraction of this one.
// The anchored position (pivot relative to the anchors) is the object's local position, so moving
// or tweening the transform moves the widget; the local scale scales it about its pivot.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100, 100};  // size minus the anchors' spread

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 p);
    // Sets sizeDelta so that the rectangle gets this size at the parent's current size.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Stretches to the parent's whole rectangle.
    void StretchToParent();

    // ---- results of the last layout
    // The rectangle relative to the pivot, unscaled (as children are placed in it).
    Rect rect() const { return {layoutRect_.min - pivotPoint_, layoutRect_.max - pivotPoint_}; }
    // On the canvas, scales of this object and its parents applied.
    const Rect& canvasRect() const { return canvasRect_; }
    // In screen pixels, y down.
    Rect screenRect() const;
    // Whether the last layout reached this object (it is active under an active canvas).
    bool laidOut() const { return laidOutPass_ != 0 && laidOutPass_ == currentPass_; }
    // A screen point (pixels, y down) in this rectangle's local space: relative to the pivot, y up.
    glm::vec2 ScreenToLocal(glm::vec2 screenPoint) const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;

    // ---- layout
    // Places this rectangle in the parent's (unscaled) rectangle and composes the map to the canvas.
    void Place(const RectTransform& parent);
    void PlaceAsCanvas(glm::vec2 canvasSize, float scaleFactor, float screenHeight);
    const Rect& layoutRect() const { return layoutRect_; }  // in the parent's space
    glm::vec2 toCanvasScale() const { return scale_; }
    glm::vec2 toCanvasOffset() const { return offset_; }
    // A point of this object's space (the space of layoutRect) on the canvas.
    glm::vec2 ToCanvas(glm::vec2 p) const { return offset_ + scale_ * p; }
    float scaleFactor() const { return scaleFactor_; }
    float screenHeight() const { return screenHeight_; }
    static void BeginPass() { ++currentPass_; }

private:
    Rect layoutRect_;
    glm::vec2 pivotPoint_{0};
    glm::vec2 scale_{1};
    glm::vec2 offset_{0};
    Rect canvasRect_;
    float scaleFactor_ = 1;   // canvas units to pixels
    float screenHeight_ = 0;  // pixels
    uint64_t laidOutPass_ = 0;
    static inline uint64_t currentPass_ = 1;
};

// A new object with a rect transform, under `parent` (a canvas or another widget).
GameObject* CreateUiObject(Engine& engine, std::string name, Transform* parent);
// The same, pinned at `anchor` of its parent (also its pivot), moved by offset, of the given size.
GameObject* CreateUiObjectAt(Engine& engine, std::string name, Transform* parent, glm::vec2 anchor, glm::vec2 offset,
                             glm::vec2 size);

}  // namespace qv
