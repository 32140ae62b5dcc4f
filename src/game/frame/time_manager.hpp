#pragma once

#include "game/frame/singletons.hpp"

namespace qv {

// Drives the host's time scale toward a target: a drop applies on the next frame, a rise starts
// at 0.01 and grows by a tenth each frame, so play resumes smoothly after a pause.
class TimeManager : public MonoSingletion<TimeManager> {
public:
    float _scale = 1;
    float _targetScale = 1;

    void SetTimeScale(float scale);
    // Jumps straight to the scale.
    void SetTimeScaleForce(float scale);

    void Update() override;

private:
    // Host time scale = _scale; the physics step follows it.
    void AdjustTime();
};

}  // namespace qv
