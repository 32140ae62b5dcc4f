#pragma once
#include <glm/vec3.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class EnegyController;

// Base of everything that holds health points.
class SpriteHealthManager : public Component {
public:
    int health = 3;

    // Lowers health by damage, not below 0, and dies at 0.
    virtual void OnDamage(int damage, glm::vec3 point);
    virtual void recover(int /*count*/) {}
    virtual void Die() {}
};

// The bird's health: whole points up to the bought health level and a slowly filling part point.
// At 0 the run is over; a revive brings the bird back.
class PlayerSpriteHealthManager : public SpriteHealthManager {
public:
    float currentDotHealth = 0;
    Ref<EnegyController> m_EnegyController;
    ObjectRef frontRightPart, frontLeftPart, backRightPart, backLeftPart;
    ObjectRef body;  // the visible body, hidden at death

    void Awake() override;
    void OnEnable() override;

    void OnDamage(int damage, glm::vec3 point) override;
    // Each point heals while below the maximum, and charges one energy point otherwise.
    void recover(int count) override;
    void recoverNoCharge(int count);
    void recoverBoth(int i);
    // A part point; a full one becomes a point of health (or of energy at full health).
    void recoverDot(float dot);
    // As recoverDot, but a full part point only ever heals.
    void recoverDotHealth(float dot);
    void increaseHealth() { recoverDot(0.01f); }
    void Die() override;
    void Revive();

    int GetHealth() const { return health; }
    int GetMaxHealth() const;
    // The square of the health fraction, which the health display shows.
    float GetHealthRatio() const;

private:
    void DamageEffect(glm::vec3 point);
    void DeathEffect();
    void SetAlive(bool alive);
    EnegyController* Enegy();
};

}  // namespace qv
