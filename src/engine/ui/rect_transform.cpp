/*
 * Turns anchors, pivot, size delta and local position into a rectangle in the parent's unscaled
 * space, plus a scale and offset that map that space to the canvas. PlaceAsCanvas seeds the root
 * and Place derives a child from its parent's stored results, so a parent has to be placed before
 * its children. The setters change only the inputs; the rectangles follow at the next placement.
 */
#include "engine/ui/rect_transform.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"

namespace qv {

glm::vec2 RectTransform::anchoredPosition() const { return glm::vec2(transform().localPosition()); }

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
    const glm::vec3 local = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, local.z});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    float parentSize = 0;
    if (Transform* parent = transform().parent()) {
        if (auto* pr = parent->gameObject().GetComponent<RectTransform>()) parentSize = pr->layoutRect_.size()[axis];
    }
    // Place adds the anchors' spread back, so it comes off here: with a 400 wide parent and
    // anchors 0.25 to 0.75, size 150 stores 150 - 200 = -50. Without a parent rectangle the spread
    // counts as 0.
    sizeDelta[axis] = size - parentSize * (anchorMax[axis] - anchorMin[axis]);
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    SetAnchoredPosition({0, 0});
}

Rect RectTransform::screenRect() const {
    // The flip swaps the edges: at factor 2 and height 600, canvas y 50..100 becomes 400..500.
    return {{canvasRect_.min.x * scaleFactor_, screenHeight_ - canvasRect_.max.y * scaleFactor_},
            {canvasRect_.max.x * scaleFactor_, screenHeight_ - canvasRect_.min.y * scaleFactor_}};
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screenPoint) const {
    const glm::vec2 canvas{screenPoint.x / scaleFactor_, (screenHeight_ - screenPoint.y) / scaleFactor_};
    // The map is undone by division, so an axis scaled to zero gets a tiny divisor instead.
    const glm::vec2 safeScale{scale_.x != 0 ? scale_.x : 1e-6f, scale_.y != 0 ? scale_.y : 1e-6f};
    return (canvas - offset_) / safeScale - pivotPoint_;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const { return screenRect().Contains(screenPoint); }

void RectTransform::Place(const RectTransform& parent) {
    scaleFactor_ = parent.scaleFactor_;
    screenHeight_ = parent.screenHeight_;
    const Rect& parentRect = parent.layoutRect_;
    const glm::vec2 parentScale = parent.scale_;
    const glm::vec2 parentOffset = parent.offset_;
    const glm::vec2 parentSize = parentRect.size();
    const glm::vec2 anchorLo = parentRect.min + anchorMin * parentSize;
    const glm::vec2 anchorHi = parentRect.min + anchorMax * parentSize;
    const glm::vec2 size = anchorHi - anchorLo + sizeDelta;
    pivotPoint_ = glm::mix(anchorLo, anchorHi, pivot) + anchoredPosition();
    layoutRect_ = {pivotPoint_ - size * pivot, pivotPoint_ - size * pivot + size};

    // Own scale about the pivot, then the parent's map.
    const glm::vec2 s = glm::vec2(transform().localScale());
    scale_ = parentScale * s;
    // Keeps the pivot fixed under scaling: with pivot 100, s 2 and an identity parent the offset
    // is -100, and 100 maps to -100 + 200 = 100.
    offset_ = parentOffset + parentScale * (pivotPoint_ - s * pivotPoint_);
    const glm::vec2 a = ToCanvas(layoutRect_.min);
    const glm::vec2 b = ToCanvas(layoutRect_.max);
    // A negative scale swaps the corners; Contains needs them in order.
    canvasRect_ = {glm::min(a, b), glm::max(a, b)};
    laidOutPass_ = currentPass_;
}

void RectTransform::PlaceAsCanvas(glm::vec2 canvasSize, float scaleFactor, float screenHeight) {
    scaleFactor_ = scaleFactor;
    screenHeight_ = screenHeight;
    layoutRect_ = {{0, 0}, canvasSize};
    pivotPoint_ = canvasSize * pivot;
    scale_ = {1, 1};
    offset_ = {0, 0};
    canvasRect_ = layoutRect_;
    laidOutPass_ = currentPass_;
}

GameObject* CreateUiObject(Engine& engine, std::string name, Transform* parent) {
    engine.BeginBuild();
    GameObject* o = engine.CreateObject(std::move(name), parent);
    o->AddComponent<RectTransform>();
    engine.EndBuild();
    return o;
}

GameObject* CreateUiObjectAt(Engine& engine, std::string name, Transform* parent, glm::vec2 anchor, glm::vec2 offset,
                             glm::vec2 size) {
    GameObject* o = CreateUiObject(engine, std::move(name), parent);
    auto* rt = o->GetComponent<RectTransform>();
    // With one value for all three, offset (-10, -10) at anchor (1, 1) leaves the top right corner
    // 10 units inside the parent's.
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(offset);
    return o;
}

}  // namespace qv
