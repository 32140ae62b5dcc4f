#pragma once
#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/input_codes.hpp"

namespace qv {

// Which pointer an event belongs to: the mouse, or a touch finger numbered from 0 by the platform.
inline constexpr int kMousePointerId = -1;

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};  // screen pixels, y down
    glm::vec2 delta{0};     // moved since the last frame
    TouchPhase phase = TouchPhase::Began;
    double downTime = 0;    // real time the finger went down
};

// One pointer change, as the platform saw it; the event system replays them in order.
struct PointerChange {
    enum class Kind : uint8_t { Down, Move, Up };
    Kind kind = Kind::Move;
    int pointerId = kMousePointerId;
    glm::vec2 position{0};  // screen pixels, y down
    double time = 0;        // real time
};

// The input state of one frame. The platform (or a script) fills it before each engine tick: first
// BeginFrame, then the frame's changes; the game and the event system read it during the tick.
// Screen positions are pixels with the origin at the top left and y down.
class Input {
public:
    // ---- platform side
    // Starts a new frame at the given real time: clears this frame's down/up flags and changes.
    void BeginFrame(double realTime);
    void SetScreenSize(glm::ivec2 size) { screenSize_ = size; }
    void PointerDown(int pointerId, glm::vec2 position);
    void PointerMove(int pointerId, glm::vec2 position);
    void PointerUp(int pointerId, glm::vec2 position);
    // Lifts every held pointer and key (the window lost focus, a scene tore down its controls).
    void ReleaseAll();
    void KeyDown(Key key);
    void KeyUp(Key key);
    void GamepadButtonDown(GamepadButton button);
    void GamepadButtonUp(GamepadButton button);
    void SetGamepadAxis(GamepadAxis axis, float value);
    void SetGamepadConnected(bool connected);

    // ---- game side
    double now() const { return now_; }
    glm::ivec2 screenSize() const { return screenSize_; }

    // The primary pointer: the mouse, or the first finger on the screen.
    glm::vec2 pointerPosition() const { return pointerPosition_; }
    bool pointerHeld() const { return primaryId_.has_value(); }
    bool pointerDownThisFrame() const { return pointerDown_; }
    bool pointerUpThisFrame() const { return pointerUp_; }
    double pointerDownTime() const { return pointerDownTime_; }  // real time of the last press
    double pointerUpTime() const { return pointerUpTime_; }      // real time of the last release

    // Fingers on the screen this frame, lifted ones included with phase Ended for one frame.
    const std::vector<Touch>& touches() const { return touches_; }
    // Every pointer change of this frame, in order.
    const std::vector<PointerChange>& pointerChanges() const { return changes_; }
    bool IsPointerHeld(int pointerId) const;

    bool GetKey(Key key) const { return keys_.test(size_t(key)); }
    bool GetKeyDown(Key key) const { return keysDown_.test(size_t(key)); }
    bool GetKeyUp(Key key) const { return keysUp_.test(size_t(key)); }
    bool anyKeyDown() const { return keysDown_.any() || buttonsDown_.any(); }

    bool gamepadConnected() const { return gamepadConnected_; }
    bool GetButton(GamepadButton b) const { return buttons_.test(size_t(b)); }
    bool GetButtonDown(GamepadButton b) const { return buttonsDown_.test(size_t(b)); }
    bool GetButtonUp(GamepadButton b) const { return buttonsUp_.test(size_t(b)); }
    float GetAxis(GamepadAxis axis) const { return axes_[size_t(axis)]; }
    glm::vec2 leftStick() const { return {GetAxis(GamepadAxis::LeftX), GetAxis(GamepadAxis::LeftY)}; }
    glm::vec2 rightStick() const { return {GetAxis(GamepadAxis::RightX), GetAxis(GamepadAxis::RightY)}; }

private:
    Touch* FindTouch(int fingerId);
    void Record(PointerChange::Kind kind, int pointerId, glm::vec2 position);

    double now_ = 0;
    glm::ivec2 screenSize_{0, 0};

    std::vector<int> held_;  // pointers held down, in the order they went down
    std::optional<int> primaryId_;
    glm::vec2 pointerPosition_{0};
    bool pointerDown_ = false;
    bool pointerUp_ = false;
    double pointerDownTime_ = -1;
    double pointerUpTime_ = -1;
    std::vector<Touch> touches_;
    std::vector<PointerChange> changes_;

    static constexpr size_t kKeys = size_t(Key::Count);
    static constexpr size_t kButtons = size_t(GamepadButton::Count);
    std::bitset<kKeys> keys_, keysDown_, keysUp_;
    std::bitset<kButtons> buttons_, buttonsDown_, buttonsUp_;
    std::array<float, size_t(GamepadAxis::Count)> axes_{};
    bool gamepadConnected_ = false;
};

}  // namespace qv
