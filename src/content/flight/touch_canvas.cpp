/*
 * Builds two canvases for touch input. The first belongs to the scene and has a left and a right
 * half, each an invisible hit area with an InteractController and a floating stick, both handed to
 * DoubleJoystickManager. The second holds the fixed stick and the pop button and is built only
 * while no DirectJoystickController exists. Both kinds of stick come from the same helper, and the
 * callers decide how it is wired.
 */
#include "content/flight/touch_canvas.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/flight/click_dot_controller.hpp"
#include "game/flight/desktop_controls.hpp"
#include "game/flight/direct_joystick_controller.hpp"
#include "game/flight/double_joystick_manager.hpp"
#include "game/flight/input_direct_controller.hpp"
#include "game/flight/input_size_controller.hpp"
#include "game/flight/interact_controller.hpp"
#include "game/flight/ray_cast_hit_control.hpp"

namespace qv {

namespace {

constexpr float kRound = 9999;  // a corner radius past half the size draws a circle
const glm::vec4 kRingColor{1, 1, 1, 1};
const glm::vec4 kKnobColor{1, 0.95f, 0.85f, 1};

// Both canvases get the same reference size and matching, so lengths mean the same on either one.
GameObject* CanvasRoot(Engine& engine, const char* name, int sortingOrder) {
    GameObject* root = CreateUiObject(engine, name, nullptr);
    root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};  // a phone held upright
    scaler->matchWidthOrHeight = 0.5f;
    return root;
}

Image* Circle(GameObject& o, glm::vec4 color) {
    auto* image = o.AddComponent<Image>();
    image->color = color;
    image->cornerRadius = kRound;
    return image;
}

// A stick: a ring with a knob inside; the controls show it faintly while it is in use.
InputDirectController* Stick(Engine& engine, GameObject& parent) {
    GameObject* area = CreateUiObject(engine, "Stick", &parent.transform());
    Circle(*area, kRingColor);
    GameObject* knob = CreateUiObject(engine, "Knob", &area->transform());
    Circle(*knob, kKnobColor);
    auto* stick = area->AddComponent<InputDirectController>();
    // The controller sits on the ring and holds the knob's rectangle, so the knob must exist
    // before this line.
    stick->knob = knob->GetComponent<RectTransform>();
    return stick;
}

InteractController* Half(Engine& engine, GameObject& area, const char* name) {
    GameObject* half = CreateUiObject(engine, name, &area.transform());
    half->AddComponent<Image>()->color = {0, 0, 0, 0};  // the invisible hit area of the half
    auto* controller = half->AddComponent<InteractController>();
    controller->joyStick = Stick(engine, *half);
    // The link runs both ways: the half knows its stick and the stick knows its half. A fixed
    // stick gets no such parent.
    controller->joyStick->parent = controller;
    // The floating stick follows the finger; it must not take touches meant for the other half.
    for (Image* image : controller->joyStick->gameObject().GetComponentsInChildren<Image>(true)) {
        // The search starts at the stick, below the half, so the half's own clear image keeps
        // taking touches.
        image->raycastTarget = false;
    }
    return controller;
}

void BuildFixedControls(Engine& engine) {
    // One above the touch canvas at -10, so the fixed stick and the button lie over the halves
    // where they overlap.
    GameObject* canvas = CanvasRoot(engine, "FixedControlsCanvas", -9);
    GameObject* stickObject = CreateUiObject(engine, "FixedStick", &canvas->transform());
    Circle(*stickObject, {1, 1, 1, 1});
    auto* fixed = stickObject->AddComponent<DirectJoystickController>();
    // The controller's object is itself a circle, and the ring and knob are nested inside it.
    // Their images keep their raycast setting here, unlike those of the floating sticks.
    fixed->joyStick = Stick(engine, *stickObject);

    GameObject* button = CreateUiObject(engine, "PopButton", &canvas->transform());
    Circle(*button, {1, 1, 1, 1});
    GameObject* dot = CreateUiObject(engine, "Dot", &button->transform());
    // Anchors from 0.3 to 0.7 with no extra size make the dot 40% of the button and keep it
    // centred: on a button 200 wide it is 80 wide.
    dot->GetComponent<RectTransform>()->anchorMin = {0.3f, 0.3f};
    dot->GetComponent<RectTransform>()->anchorMax = {0.7f, 0.7f};
    dot->GetComponent<RectTransform>()->sizeDelta = {0, 0};
    Circle(*dot, kKnobColor);
    button->AddComponent<ClickDotController>();
}

}  // namespace

GameObject* BuildTouchCanvas(Engine& engine) {
    engine.BeginBuild();
    // Under every panel of the interface, which takes the touches it covers first.
    GameObject* canvas = CanvasRoot(engine, "TouchCanvas", -10);
    canvas->AddComponent<InputSizeController>();
    GameObject* area = CreateUiObject(engine, "TouchArea", &canvas->transform());
    area->GetComponent<RectTransform>()->StretchToParent();
    auto* joysticks = canvas->AddComponent<DoubleJoystickManager>();
    joysticks->_LeftController = Half(engine, *area, "LeftTouch");
    joysticks->_RightController = Half(engine, *area, "RightTouch");
    canvas->AddComponent<DesktopControls>();
    canvas->AddComponent<RayCastHitControl>();
    // The fixed canvas outlives the scene, so building it again on the next load would leave two
    // sticks and two buttons. The stick's controller stands for the whole canvas in this test, so
    // the two must be created and destroyed together.
    if (!DirectJoystickController::Instance()) BuildFixedControls(engine);
    engine.EndBuild();
    // Only the scene's own canvas is returned; the fixed one is reached through its controller's
    // Instance.
    return canvas;
}

}  // namespace qv
