#pragma once
#include "engine/core/handle.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

class InteractController;
class DirectJoystickController;

// The scene's touch controls: the two screen halves and the persistent fixed stick.
class DoubleJoystickManager : public SceneSingleton<DoubleJoystickManager> {
public:
    Ref<InteractController> _LeftController;
    Ref<InteractController> _RightController;
    Ref<DirectJoystickController> _OneSideStickController;  // found when not assigned
    float width = 0;
    double lastTouchTime = 0;  // real time

    void Awake() override;

    // False when a control is missing; else whether any of the three is dragging, or the keys or
    // the gamepad steer.
    bool IsDragging() const;
    // As IsDragging; remembers the time while touched.
    bool IsTouching();
    double GetLastTouchTime() const { return lastTouchTime; }
    // Forgets drags cut off by a scene change.
    void Clear();
    // The pop button of the in-play interface.
    void Click();

    // Set by the desktop controls while a key or the gamepad stick steers.
    static inline bool keyboardSteering = false;
    // Set while the built-in pilot holds its finger on the screen (it needs no touch area).
    static inline bool pilotSteering = false;

private:
    DirectJoystickController* OneSide() const;
};

}  // namespace qv
