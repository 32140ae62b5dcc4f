#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace qv {

class Animator;

// Drives a bird's animator through its named flags ("Run", "Glide", "TurnLeft", "TurnRight",
// "Dash", "Idle", "PrepareAct", "Act"); the animator's own states and clips are the model's.
class AnimationController : public Component {
public:
    Ref<Animator> anim;
    float hardRate = 0.5f;  // chance of beating the wings rather than gliding, each second
    bool isPlayer = false;
    std::vector<RoutineHandle> cl;

    void Awake() override;
    void OnEnable() override;
    // A pooled bird is enabled again and again: its once-a-second choice must not pile up.
    void OnDisable() override { StopChoices(); }
    void OnDestroy() override { StopChoices(); }

    void Run();
    void Glide();
    void Dash();
    void TurnLeft();
    void TurnRight();
    // a in degrees: more than 5 banks left, less than −5 banks right, otherwise level.
    void Turn(float a);
    void Stop();
    void TryPrepare();
    void Act();
    void UpdateFlyAndGlide();

private:
    void StopChoices();
    void Set(const char* name, bool value);
    // Sets name true now and false again after seconds.
    void Pulse(const char* name, double seconds);
};

}  // namespace qv
