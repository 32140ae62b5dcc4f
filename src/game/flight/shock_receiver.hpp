#pragma once
#include "engine/core/component.hpp"

namespace qv {

// Shakes the camera for 2 s when its object touches a shock hazard.
class ShockReceiver : public Component {
public:
    static constexpr float kShakeTime = 2;

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void Touched(const GameObject& other);
};

}  // namespace qv
