#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class AutoPilot;
class Input;

// The main menu's demo flight: after kIdleSeconds without a touch, key or button the pilot takes
// the bird for a flight behind the menu; the first touch, key or button gives the controls back.
// Sits beside the pilot on the persistent object; the time counted is unscaled, so a paused menu
// still starts its demo.
class AttractMode : public Component {
public:
    static constexpr double kIdleSeconds = 30;

    void Awake() override;
    void Update() override;

    bool flying() const { return flying_; }
    // Any input at all this frame.
    static bool AnyInput(const Input& input);

private:
    void Stop();

    Ref<AutoPilot> pilot_;
    double idle_ = 0;
    bool flying_ = false;
};

}  // namespace qv
