/*
 * Feeds the drags on the fixed stick to an InputDirectController, which turns them into a
 * direction, and passes that direction on to the strategy. OnBeginDrag records where and when the
 * gesture began, and both the later drag test and the flick test on release depend on it. Apart
 * from these events, Update reports the current direction each frame.
 */
#include "game/flight/direct_joystick_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/flight/corner_placement.hpp"
#include "game/flight/direct_stick_manager.hpp"
#include "game/flight/input_direct_controller.hpp"
#include "game/flight/input_size_controller.hpp"
#include "game/flight/swipe_dash_strat.hpp"
#include "game/frame/constant.hpp"

namespace qv {

void DirectJoystickController::AwakeInit() { controlStrat = std::make_unique<SwipeDashStrat>(); }

void DirectJoystickController::OnEnable() {
    images.Collect(gameObject(), false);
    images.SetAlpha(alpha);
    _circle_size = Constant::_circle_size * InputSizeController::GetRate();
    if (RectTransform* rect = gameObject().GetComponent<RectTransform>()) {
        // Scheme 0 maps to the off-screen corner, so the stick stays enabled but out of reach.
        PlaceInCorner(*rect, StickCorner(DirectStickManager::GetDirectType()), from_edge, _circle_size);
    }
}

void DirectJoystickController::Update() {
    if (!controlStrat) return;
    // This runs without a finger too: EndDrag centres the knob but leaves InputDirection at its
    // last value.
    if (InputDirectController* stick = joyStick.Get()) controlStrat->OnDragConti(stick->InputDirection);
}

void DirectJoystickController::OnBeginDrag(PointerEventData& data) {
    const glm::vec2 position = data.pressPosition;  // where the finger landed, as on the halves
    dragging = true;
    swipping = true;
    swipeStartTime = Time::Get().unscaledTime;
    swipeStartPos = position;
    if (InputDirectController* stick = joyStick.Get()) stick->BeginDrag(position);
}

void DirectJoystickController::OnDrag(PointerEventData& data) {
    const glm::vec2 position = data.position;
    // Measured from the landing point, not from the previous event, so a finger that comes back
    // close to it leaves the knob and direction as they were.
    if (glm::distance(position, swipeStartPos) < InputDirectController::threshold) return;
    InputDirectController* stick = joyStick.Get();
    if (!stick) return;
    stick->Drag(position);
    if (controlStrat) controlStrat->OnDrag(stick->InputDirection);
}

void DirectJoystickController::OnEndDrag(PointerEventData& data) {
    const glm::vec2 position = data.position;
    dragging = false;
    swipping = false;
    if (InputDirectController* stick = joyStick.Get()) stick->EndDrag();
    // The time counts from the start of the drag, the distance from where the finger landed.
    const auto flick = InputDirectController::SwipeOf(swipeStartPos, swipeStartTime, position, Time::Get().unscaledTime);
    if (flick && controlStrat) controlStrat->Swipe(*flick);
}

}  // namespace qv
