#pragma once
#include <cstdint>
#include <string_view>

namespace qv {

// Keys by their meaning on a US layout; the platform maps its own codes onto these.
enum class Key : uint8_t {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Space, Enter, Escape, Backspace, Tab, Delete,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// Face buttons by position (south = A on an Xbox pad, cross on a PlayStation pad).
enum class GamepadButton : uint8_t {
    South, East, West, North,
    Back, Guide, Start,
    LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};

// Sticks in -1..1 with y up (pushing a stick forward gives +y); triggers in 0..1.
enum class GamepadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// Names as scripts and logs write them ("A", "Num1", "Escape", "Left", "F5"); Unknown when no match.
std::string_view KeyName(Key key);
Key KeyFromName(std::string_view name);
std::string_view GamepadButtonName(GamepadButton button);
// Count when no match.
GamepadButton GamepadButtonFromName(std::string_view name);

}  // namespace qv
