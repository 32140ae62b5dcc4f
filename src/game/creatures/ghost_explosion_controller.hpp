#pragma once
#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/component.hpp"
#include "game/frame/constant.hpp"

namespace qv {

class GhostSpriteController;

// The wisp's body trigger: waves, pylons, pops and white spirits act on the wisp through it, and
// it carries out the wisp's deaths (a burst with a drop and the records, a silent end, a vanish).
class GhostExplosionController : public Component {
public:
    // Whether the crystal ball's high gem rate is running. The rewarded-video bonus replaces it.
    static inline std::function<bool()> highGemRateActive;
    static constexpr int highGemRateBonus = Constant::CrystalBallRate;
    static constexpr int boostDropPercent = 5;
    static constexpr float nearDistance = 100;  // x-y distance from the bird of a near kill

    int rate2DropP = 100;

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

    void ExplosionDie();
    void Die();
    void VanishDieWithEffect();
    void PlayEffect(glm::vec3 position);
    // The percent chance of a drop now.
    int DropChance() const;

private:
    bool Alive() const;
    void Drop(glm::vec3 position);
    GhostSpriteController* ghost_ = nullptr;
};

}  // namespace qv
