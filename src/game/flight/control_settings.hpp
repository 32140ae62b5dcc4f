#pragma once

namespace qv {

// The stored control and view choices as the flight code reads them; Galaxy mode forces the
// floating stick and the turning view.
namespace ControlSettings {
int JoystickType();  // 0 floating, 1 fixed stick on the right, -1 on the left
int ViewType();      // 0 north up, 1 turning, 2 turning once the finger has been off for a while
int ControlSize();   // 0, 1 or 2
}  // namespace ControlSettings

}  // namespace qv
