#pragma once
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "game/frame/cleanable.hpp"

namespace qv {

class AttractMove;
class GhostExplosionController;
class GhostCountDown;

// A wisp's senses, on its mover child with the sensing sphere: the bird coming within reach starts
// the chase and the life count-down; a lit pylon within reach draws the wisp, which bursts once it
// stops closing in on it near the pylon.
class TargetDetect4Ghost : public Component, public ICleanable {
public:
    static constexpr float senseRadiusFactor = 8;  // times the danger distance
    static constexpr float pylonBurstDistance = 30;

    AttractMove* mover = nullptr;
    GhostExplosionController* explosion = nullptr;
    GhostCountDown* countDown = nullptr;
    float pylonDis = 2147483648.0f;
    RoutineHandle checkJob;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void CleanSelf() override { checkJob.Stop(); }

private:
    Routine CheckTarget(double first, double period);
    bool TargetIsPylon() const;
};

}  // namespace qv
