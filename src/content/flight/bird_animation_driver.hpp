#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class Animator;

// Turns the bird's animator flags into motion of its model: wing beats while running, wings held
// out and swaying while gliding, a bank into turns with the tail spread, wings swept back in a
// dash (the flight code rolls the body), a slow idle flutter, a raised-wing crouch while preparing
// to act and a burst of beats when acting.
class BirdAnimationDriver : public Component {
public:
    Ref<Animator> animator;
    ObjectRef model;  // the banking pivot
    ObjectRef rightWing, leftWing, rightTail, leftTail;

    float beatRate = 2.6f;       // wing beats per second while running
    float beatAmplitude = 38.0f;  // degrees
    float bankAngle = 28.0f;
    float response = 8.0f;  // how quickly the pose follows the flags, per second

    void Awake() override;
    void Update() override;

    // The pose the flags ask for at a beat phase, in degrees: wing lift (positive raises the tips
    // toward the back), wing sweep toward the tail, bank (positive lowers the left wing) and tail
    // spread.
    struct Pose {
        float wing = 0;
        float sweep = 0;
        float bank = 0;
        float tail = 0;
    };
    Pose Target(double phase) const;

private:
    double phase_ = 0;
    Pose pose_;
};

}  // namespace qv
