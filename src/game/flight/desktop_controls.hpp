#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "game/flight/swipe_dash_strat.hpp"

namespace qv {

class Input;

// Keyboard and gamepad play, through the same strategy as the touch controls (so pausing and the
// moment of ignored input after the bird appears hold for them too): arrows, WASD or the left
// stick steer relative to the screen as a drag does; Space or the south button taps; Shift with a
// direction, or the east button, flicks; Escape or Start pauses and resumes.
class DesktopControls : public Component {
public:
    static constexpr float kStickDeadZone = 0.25f;
    // What the pause key does; the interface sets it so its pause panel opens with the pause.
    // Without one the key pauses and resumes directly.
    static inline std::function<void()> pauseKey;

    void Update() override;
    void OnDisable() override;

    // The frame's steering direction (y up), zero when nothing steers.
    static glm::vec2 SteerDirection(const Input& input);
    // Reads one frame of input and acts on it.
    void Apply(const Input& input);

private:
    SwipeDashStrat strategy_;
    bool shiftFlickUsed_ = false;  // one flick per Shift press
};

}  // namespace qv
