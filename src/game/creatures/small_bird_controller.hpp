#pragma once
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "game/creatures/near_hide_module.hpp"
#include "game/frame/root_sprite_controller.hpp"

namespace qv {

class FollowChain;
class PlayerTracker;
class Rigidbody;

// A companion bird. It steers toward the last point of its own anchor chain, which trails a spot
// near the bird that changes now and then, so the flock wobbles and stretches; it breaks off to
// snatch a gem it sees, circling in ever harder and veering off every 4 s until it has it. It
// re-steers only every `personality` physics steps, which gives each companion its own gait.
class SmallBirdController : public RootSpriteController, public IFlockPlace {
public:
    static constexpr float minSpeed = 19.2f;
    static constexpr float nearBird = 50;        // closer than this the turn gain falls away
    static constexpr float gemGiveUp = 200;      // a gem farther off is forgotten
    static constexpr double snatchRise = 3;      // s of ever harder turning
    static constexpr double snatchCycle = 4;     // s until the snatch starts over
    static constexpr int chainFollowers = 2;

    float maxSpeed = 48;
    float zRotateSpeedConst = 2.5f;
    float zRotateSpeed = 2.5f;
    ObjectRef ExactTarget;
    bool QuaternionType = false;
    Ref<FollowChain> followChain_start;
    Ref<FollowChain> FlowTarget;
    double snatchStart = 0;
    int personality = 3;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void CleanSelf() override;

    void UpdatePosOnce() override;
    void UpdatePosOnceSmallMove() override;
    void SetExactTarget4Collect(GameObject* gem);
    void ClearExactTarget() { ExactTarget.Reset(); }

    // The turn gain at an x-y distance from the bird, and while snatching t s into the cycle.
    float TurnGainNearBird(float distance) const;
    float SnatchGain(double t) const;
    PlayerTracker* Anchor() const;

private:
    void EnsureChain();
    void ReturnFollowers();
    void StartOffsets();
    void Steer(const glm::vec3& target, float gain, float dt);

    Rigidbody* body_ = nullptr;
    int steps_ = 0;
    RoutineHandle offsets_;
};

}  // namespace qv
