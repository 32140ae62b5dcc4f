/*
 * Turns finger positions into a knob offset and a unit direction for an on-screen stick. BeginDrag
 * stores the starting finger and knob positions, Drag works from that pair, and EndDrag centres
 * the knob. The knob's sizes are set in OnEnable, and Start derives the travel radius from them.
 * SwipeOf judges a finished gesture from its end points and times alone.
 */
#include "game/flight/input_direct_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/flight/input_size_controller.hpp"
#include "game/frame/constant.hpp"

namespace qv {

void InputDirectController::OnEnable() {
    PlaceKnob({0, 0});
    const float rate = InputSizeController::GetRate();
    if (RectTransform* area = gameObject().GetComponent<RectTransform>()) {
        area->sizeDelta = glm::vec2(Constant::_circle_size * rate);
    }
    if (RectTransform* k = knob.Get()) {
        k->sizeDelta = glm::vec2(Constant::_circle_size * Constant::_control_doc_rate * rate);
    }
}

void InputDirectController::Start() {
    // The knob may travel half its own width, so it must have its final size by now.
    if (const RectTransform* k = knob.Get()) _mRadius = k->sizeDelta.x / 2;
    InputDirection = {0, 1};
}

void InputDirectController::MoveTo(glm::vec2 screenPosition) {
    RectTransform* area = gameObject().GetComponent<RectTransform>();
    const Transform* parentTransform = transform().parent();
    const RectTransform* parentArea = parentTransform ? parentTransform->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!area || !parentArea || !parentArea->laidOut()) return;
    // The anchored position is measured from the anchor point inside the parent's rectangle.
    const Rect bounds = parentArea->rect();
    // If the parent spans -500 to 500 and the anchor is 0, the anchor point is -500, and a finger
    // at local 120 gives an anchored position of 620.
    const glm::vec2 anchor = bounds.min + area->anchorMin * bounds.size();
    area->SetAnchoredPosition(parentArea->ScreenToLocal(screenPosition) - anchor);
}

float InputDirectController::PixelsPerUnit() const {
    const RectTransform* area = gameObject().GetComponent<RectTransform>();
    // Falling back to 1 keeps the division in Drag valid before layout.
    return area && area->laidOut() && area->scaleFactor() > 0 ? area->scaleFactor() : 1.0f;
}

void InputDirectController::BeginDrag(glm::vec2 screenPosition) {
    dragStartPointer_ = ScreenUp(screenPosition);
    // Drags are relative to this offset, so the knob does not jump to the finger.
    dragStartKnob_ = knobOffset_;
}

glm::vec2 InputDirectController::DirectionOf(glm::vec2 offset) {
    const float length = glm::length(offset);
    return length > threshold ? offset / length : glm::vec2(0);
}

std::optional<glm::vec2> InputDirectController::SwipeOf(glm::vec2 startPosition, double startTime,
                                                        glm::vec2 endPosition, double endTime) {
    // A gesture lasting exactly the interval is already too slow, and one exactly at the distance
    // threshold is too short.
    if (endTime - startTime >= Constant::SwipeIntervalTime) return std::nullopt;
    if (glm::distance(endPosition, startPosition) <= swipeThreshold) return std::nullopt;
    return glm::normalize(ScreenUp(endPosition) - ScreenUp(startPosition));
}

void InputDirectController::Drag(glm::vec2 screenPosition) {
    // The knob moves in the stick's own units; the finger in pixels.
    glm::vec2 offset = dragStartKnob_ + (ScreenUp(screenPosition) - dragStartPointer_) / PixelsPerUnit();
    const float length = glm::length(offset);
    // Shortens the offset to the rim without turning it: with radius 50, (60, 80) has length 100
    // and becomes (30, 40).
    if (length > _mRadius) offset *= _mRadius / length;
    PlaceKnob(offset);
    InputDirection = DirectionOf(offset);
}

// InputDirection is left alone, so readers still see the last direction after release.
void InputDirectController::EndDrag() { PlaceKnob({0, 0}); }

void InputDirectController::PlaceKnob(glm::vec2 offset) {
    knobOffset_ = offset;
    if (RectTransform* k = knob.Get()) k->SetAnchoredPosition(offset);
}

}  // namespace qv
