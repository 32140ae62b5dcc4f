/*
 * Turns the pointer events of one screen half into stick movement and calls on its control
 * strategy. A press records the tap's place and time, a drag feeds the stick, whose InputDirection
 * goes to the strategy on accepted moves and again from Update, and the end of a drag is tested
 * first as a flick and then as a tap. The dragging flags of the two halves arbitrate: a half whose
 * partner is dragging neither starts a drag nor steers.
 */
#include "game/flight/interact_controller.hpp"

#include "engine/core/engine.hpp"
#include "game/flight/direct_stick_manager.hpp"
#include "game/flight/input_direct_controller.hpp"
#include "game/flight/swipe_dash_strat.hpp"
#include "game/frame/constant.hpp"

namespace qv {

namespace {
double Now() { return Time::Get().unscaledTime; }
bool FloatingScheme() { return DirectStickManager::GetDirectType() == 0; }
}  // namespace

void InteractController::Start() { controlStrat = std::make_unique<SwipeDashStrat>(); }

void InteractController::OnEnable() {
    images.Collect(gameObject(), true);
    images.SetAlpha(0);
}

bool InteractController::OtherDragging() const {
    const InteractController* half = other.Get();
    return half && half->dragging;
}

void InteractController::Update() {
    if (!dragging || OtherDragging() || !FloatingScheme() || !controlStrat) return;
    if (InputDirectController* stick = joyStick.Get()) controlStrat->OnDragConti(stick->InputDirection);
}

void InteractController::OnPointerDown(PointerEventData& data) {
    const glm::vec2 position = data.position;
    // A press during a drag on this half is ignored, so the tap's start and the stick's centre
    // stay those of the first finger.
    if (dragging || swipping) return;
    if (!OtherDragging()) images.SetAlpha(alpha);
    if (controlStrat) controlStrat->OnTouch();
    if (InputDirectController* stick = joyStick.Get()) stick->MoveTo(position);
    currClick = Now();
    clickStartPos = position;
}

void InteractController::OnBeginDrag(PointerEventData& data) {
    // Measured from where the finger landed: a fast flick may cover most of its way before the
    // first move arrives.
    const glm::vec2 position = data.pressPosition;
    if (dragging || swipping) return;
    // Recorded before the refusal below, because OnEndDrag runs the swipe test for refused drags
    // too.
    swipeStartPos = position;
    swipeStartTime = Now();
    if (OtherDragging()) return;
    dragging = true;
    swipping = true;
    if (InputDirectController* stick = joyStick.Get()) stick->BeginDrag(position);
}

void InteractController::OnDrag(PointerEventData& data) {
    const glm::vec2 position = data.position;
    // A half whose drag was refused (the other one held the stick) has nothing to steer with.
    if (!dragging) return;
    // The distance is taken from the press point, not from the last event: with a threshold of 5,
    // a finger that comes back to within 4 px of its start no longer moves the knob.
    if (glm::distance(position, swipeStartPos) < InputDirectController::threshold || OtherDragging()) return;
    if (!FloatingScheme()) return;
    InputDirectController* stick = joyStick.Get();
    if (!stick) return;
    stick->Drag(position);
    if (controlStrat) controlStrat->OnDrag(stick->InputDirection);
}

void InteractController::OnEndDrag(PointerEventData& data) {
    const glm::vec2 position = data.position;
    dragging = false;
    swipping = false;
    if (InputDirectController* stick = joyStick.Get()) stick->EndDrag();
    images.SetAlpha(0);
    // With both thresholds at 10 px, a release 12 px from the press can be a flick but not a tap,
    // and one at 8 px a tap but not a flick.
    SwipeTest(position);
    TapTest(position);
}

void InteractController::OnPointerUp(PointerEventData& /*data*/) {
    images.SetAlpha(0);
    if (controlStrat) controlStrat->OnOffTouch();
}

void InteractController::OnPointerClick(PointerEventData& data) {
    const glm::vec2 position = data.position;
    if (!dragging && !swipping) TapTest(position);
}

void InteractController::SwipeTest(glm::vec2 position) {
    const auto flick = InputDirectController::SwipeOf(swipeStartPos, swipeStartTime, position, Now());
    if (flick && controlStrat) controlStrat->Swipe(*flick);
}

void InteractController::TapTest(glm::vec2 position) {
    if (!FloatingScheme()) return;
    // A press at 10.0 s that ends at 10.2 s passes, one that ends at 10.4 s does not.
    if (Now() - currClick >= clickThreshHold) return;
    if (glm::distance(position, clickStartPos) >= InputDirectController::clickThreshold) return;
    // One press pops once, whether its end arrives as a drag's end, a click, or both.
    currClick = -clickThreshHold;
    if (controlStrat) controlStrat->OnClick();
}

}  // namespace qv
