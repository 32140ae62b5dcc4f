/*
 * Translates key and button codes to names and back through two constant tables indexed by the
 * enum value. Lookups by name are linear and match case exactly.
 */
#include "engine/input/input_codes.hpp"

#include <array>

namespace qv {
namespace {

// The order must follow Key exactly. A surplus name does not compile, but a missing one leaves a
// blank entry at the end, which an empty search name would match.
constexpr std::array<std::string_view, size_t(Key::Count)> kKeyNames = {
    "Unknown",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z",
    "Num0", "Num1", "Num2", "Num3", "Num4", "Num5", "Num6", "Num7", "Num8", "Num9",
    "Space", "Enter", "Escape", "Backspace", "Tab", "Delete",
    "Left", "Right", "Up", "Down",
    "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};

// Kept in the order of GamepadButton, under the same rule.
constexpr std::array<std::string_view, size_t(GamepadButton::Count)> kButtonNames = {
    "South", "East", "West", "North", "Back", "Guide", "Start", "LeftStick", "RightStick",
    "LeftShoulder", "RightShoulder", "DpadUp", "DpadDown", "DpadLeft", "DpadRight",
};

}  // namespace

std::string_view KeyName(Key key) { return key < Key::Count ? kKeyNames[size_t(key)] : "Unknown"; }

Key KeyFromName(std::string_view name) {
    // Entry 0 is Unknown, which is also the result when nothing matches.
    for (size_t i = 1; i < kKeyNames.size(); ++i) {
        if (kKeyNames[i] == name) return Key(i);
    }
    return Key::Unknown;
}

std::string_view GamepadButtonName(GamepadButton button) {
    return button < GamepadButton::Count ? kButtonNames[size_t(button)] : "Unknown";
}

GamepadButton GamepadButtonFromName(std::string_view name) {
    // Starts at 0 because South is a real button; that is why Count marks a failed search.
    for (size_t i = 0; i < kButtonNames.size(); ++i) {
        if (kButtonNames[i] == name) return GamepadButton(i);
    }
    return GamepadButton::Count;
}

}  // namespace qv
