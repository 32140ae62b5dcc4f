#pragma once
#include "engine/core/component.hpp"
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

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void CleanSelf() override { nextCheck_ = kNever; }

private:
    static constexpr double kNever = 1e300;

    // Every wisp checks its target now and then; a clock read in Update, rather than a routine
    // started at each use, so a wisp taken from the pool allocates nothing for it.
    void CheckTarget();
    bool TargetIsPylon() const;

    double nextCheck_ = kNever;  // game seconds
    double checkPeriod_ = 0;
};

}  // namespace qv
