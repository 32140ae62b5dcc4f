#pragma once
#include "engine/core/component.hpp"
#include "game/frame/callback_list.hpp"
#include "game/frame/root_sprite_controller.hpp"

namespace qv {

// Marks a boost's root.
class BoostSpriteController : public RootSpriteController {};

// On a boost's mover child: the bird coming near makes the boost home on it.
class TargetDetect4Boost : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

// A boost's pick-up trigger: the bird touching it bursts it (the heal itself is the bird's own
// contact handling) and the boost goes back to the pool one frame later.
class BoostExplosionController : public Component {
public:
    // The heal sound plays here.
    static inline CallbackList<> healed;

    void OnEnable() override { taken_ = false; }
    void OnTriggerEnter(Collider& other) override;
    void ExplosionDie();
    void RecyleParent();

private:
    bool taken_ = false;  // the boost stays until the next frame: one touch takes it
};

// An energy part's pick-up trigger: it only bursts, goes and is counted; the energy it stands
// for is not added by the pick-up.
class EnegyPartExplosionController : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void ExplosionDie();
    void RecyleParent();
};

// The burst effect of a taken pick-up at pos, its particles started.
void GenPickupBurst(const glm::vec3& pos);

}  // namespace qv
