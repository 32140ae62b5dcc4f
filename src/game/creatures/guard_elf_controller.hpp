#pragma once
#include <string>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "game/frame/root_sprite_controller.hpp"

namespace qv {

class AttractMove;
class CompCoinController;
class GhostPulseShow;

// A guard spirit over a gem ring: it drifts from gem to gem until the bird touches it, then it
// climbs to the gems' height over 5 s and gathers them for the bird, nearest first, pausing now
// and then to re-aim; with no gem left within 500 units it leaves north.
class GuardElfController : public RootSpriteController {
public:
    static constexpr float reach = 500;       // x-y distance of the gems it considers
    static constexpr double climbTime = 5;
    static constexpr double stuckPeriod = 5;
    static constexpr float stuckGain = 3;     // units it must close in per period
    static constexpr double startDelay = 1;
    // Guards the bird set gathering since the program started, for the state dump.
    static inline int gatherings = 0;

    bool collectMode = false;
    bool heightReached = false;
    float startHeight = 0;
    float gemHeight = 0;
    double gatherStart = 0;
    std::string uniqueName;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { Clean(); }
    void CleanSelf() override { Clean(); }
    void Update() override;

    void Init() override;
    void HoverOne();
    void StartCollect();
    void StopDelayMove() { StopDelayMove(1); }
    void StopDelayMove(int delay);
    void SetTargetRemote();
    void ChangeTarget(GameObject* target);
    void Clean();

    bool away() const { return away_; }
    AttractMove* mover() const { return mover_; }
    CompCoinController* composition() const { return composition_.Get(); }
    GameObject* target() const;

private:
    void Climb(double now);
    void CheckStuck(float dt);
    void SetGatherTag(bool on);

    AttractMove* mover_ = nullptr;
    GhostPulseShow* pulse_ = nullptr;
    Ref<CompCoinController> composition_;
    bool away_ = false;
    ObjectRef watched_;
    float timeOnTarget_ = 0;
    float lastCheckDistance_ = 0;
    RoutineHandle hoverJob_;
    RoutineHandle collectJob_;
    RoutineHandle delayMoveJob_;
};

// The guard spirit's touch sensor: the bird's touch sets it gathering; a gem it meets while
// gathering makes it re-aim after a short pause.
class Colli4GuardElf : public Component {
public:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    GuardElfController* guard_ = nullptr;
};

}  // namespace qv
