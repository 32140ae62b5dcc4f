/*
 * Splits a shared area between two touch halves, links them to each other, and answers for them
 * and the fixed stick whether the bird is being steered. IsTouching wraps IsDragging and stamps
 * the time, so lastTouchTime advances only when someone asks while a touch lasts. Clear resets the
 * drag flags, and Click goes to the fixed stick's strategy.
 */
#include "game/flight/double_joystick_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/flight/direct_joystick_controller.hpp"
#include "game/flight/interact_controller.hpp"

namespace qv {

void DoubleJoystickManager::Awake() {
    InteractController* left = _LeftController.Get();
    InteractController* right = _RightController.Get();
    // With either half missing, neither is resized or linked.
    if (!left || !right) return;
    // Each half covers half of the area the two share, whatever size the screen has.
    if (const Transform* area = left->transform().parent()) {
        const RectTransform* rect = area->gameObject().GetComponent<RectTransform>();
        // Before layout the rectangle has no usable size, so width keeps its earlier value.
        if (rect && rect->laidOut()) width = rect->rect().size().x;
    }
    const float halves[2][2] = {{0, 0.5f}, {0.5f, 1}};
    int i = 0;
    for (InteractController* half : {left, right}) {
        if (RectTransform* rect = half->gameObject().GetComponent<RectTransform>()) {
            rect->anchorMin = {halves[i][0], 0};
            rect->anchorMax = {halves[i][1], 1};
            // With the anchors stretched and no extra size, a half fills exactly its anchored
            // part: in an area 1000 wide, 0 to 500 and 500 to 1000.
            rect->sizeDelta = {0, 0};
            rect->SetAnchoredPosition({0, 0});
        }
        ++i;
    }
    left->other = right;
    right->other = left;
}

DirectJoystickController* DoubleJoystickManager::OneSide() const {
    if (DirectJoystickController* assigned = _OneSideStickController.Get()) return assigned;
    return DirectJoystickController::Instance();
}

bool DoubleJoystickManager::IsDragging() const {
    // Tested before the controls are looked up, so the pilot counts as steering even in a scene
    // without them; keyboardSteering counts only when all three exist.
    if (pilotSteering) return true;
    const InteractController* left = _LeftController.Get();
    const InteractController* right = _RightController.Get();
    const DirectJoystickController* oneSide = OneSide();
    if (!left || !right || !oneSide) return false;
    return left->dragging || right->dragging || oneSide->dragging || keyboardSteering;
}

bool DoubleJoystickManager::IsTouching() {
    const bool touching = IsDragging();
    if (touching) lastTouchTime = Time::Get().unscaledTime;
    return touching;
}

void DoubleJoystickManager::Clear() {
    for (InteractController* half : {_LeftController.Get(), _RightController.Get()}) {
        if (!half) continue;
        half->dragging = false;
        half->swipping = false;
    }
    if (DirectJoystickController* oneSide = OneSide()) oneSide->dragging = false;
}

void DoubleJoystickManager::Click() {
    DirectJoystickController* oneSide = OneSide();
    if (oneSide && oneSide->controlStrat) oneSide->controlStrat->OnClick();
}

}  // namespace qv
