/*
 * Turns one frame of keyboard and gamepad state into gestures on a control strategy. Update passes
 * the current input to Apply, which deals with pausing, then a flick, then a tap, then steering,
 * with one direction from SteerDirection shared by the last two kinds of movement. Whether it
 * steers is also published in a static flag that DoubleJoystickManager::IsDragging reads.
 */
#include "game/flight/desktop_controls.hpp"

#include "engine/input/input.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/flight/double_joystick_manager.hpp"
#include "game/frame/pause_manager.hpp"

namespace qv {

glm::vec2 DesktopControls::SteerDirection(const Input& input) {
    glm::vec2 keys{0};
    if (input.GetKey(Key::Left) || input.GetKey(Key::A)) keys.x -= 1;
    if (input.GetKey(Key::Right) || input.GetKey(Key::D)) keys.x += 1;
    if (input.GetKey(Key::Up) || input.GetKey(Key::W)) keys.y += 1;
    if (input.GetKey(Key::Down) || input.GetKey(Key::S)) keys.y -= 1;
    // Opposite keys cancel out and leave the choice to the stick. Up with Right gives (1, 1),
    // scaled to about (0.71, 0.71), so a diagonal is no stronger.
    if (glm::length(keys) > 0) return glm::normalize(keys);
    const glm::vec2 stick = input.leftStick();
    return glm::length(stick) > kStickDeadZone ? glm::normalize(stick) : glm::vec2(0);
}

void DesktopControls::Update() {
    if (const UiSystem* ui = UiSystem::Current()) Apply(ui->input());
}

// The flag is static and would stay true once Update no longer runs to clear it.
void DesktopControls::OnDisable() { DoubleJoystickManager::keyboardSteering = false; }

void DesktopControls::Apply(const Input& input) {
    // Pausing is not a gesture: it works while paused and while gestures are ignored.
    if (input.GetKeyDown(Key::Escape) || input.GetButtonDown(GamepadButton::Start)) {
        if (pauseKey) pauseKey();
        else PauseManager::Instance().Taggle();
    }

    const glm::vec2 dir = SteerDirection(input);
    const bool shift = input.GetKey(Key::LeftShift) || input.GetKey(Key::RightShift);
    if (!shift) shiftFlickUsed_ = false;

    // Shift pressed alone does not use up the flick: it waits for a direction.
    if (shift && !shiftFlickUsed_ && glm::length(dir) > 0) {
        shiftFlickUsed_ = true;
        strategy_.Swipe(dir);
    } else if (input.GetButtonDown(GamepadButton::East)) {
        // A flick without a direction goes up the screen.
        strategy_.Swipe(glm::length(dir) > 0 ? dir : glm::vec2(0, 1));
    }
    if (input.GetKeyDown(Key::Space) || input.GetButtonDown(GamepadButton::South)) strategy_.OnClick();

    // Shift held suppresses steering even after its flick is spent.
    const bool steering = glm::length(dir) > 0 && !shift;
    DoubleJoystickManager::keyboardSteering = steering;
    if (steering) {
        strategy_.OnDrag(dir);
        strategy_.OnDragConti(dir);
    }
}

}  // namespace qv
