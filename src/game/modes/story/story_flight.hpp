#pragma once
#include <glm/glm.hpp>

#include "engine/core/handle.hpp"
#include "game/flight/move_controller.hpp"
#include "game/flight/out_force_receiver.hpp"

namespace qv {

class VirtualJoystick;

// The story's movement: the joystick pushes the bird's body; nothing else steers it. Single moves,
// dashes, boosts and stops do nothing.
class MoveController4Story : public MoveController {
public:
    static constexpr float kPush = 50;

    ObjectRef virtualJoystick;

    void OnEnable() override;
    void Update() override;

    void Move(glm::vec2) override {}
    bool ForceDash(glm::vec2) override { return false; }
    void Boost() override {}
    void StopMove() override {}
    // A force of kPush along dir in the flight plane; nothing for a zero input.
    void MoveConti(glm::vec2 dir) override;
};

// Hands every flow whose zone the bird stays in to the bird's own receiver, which follows the
// fastest flow it touches.
class OutForceReceiver4Story : public OutForceReceiver {
public:
    void Update() override {}
    void OnTriggerStay(Collider& other) override;
};

}  // namespace qv
