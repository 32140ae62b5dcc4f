/*
 * Health is kept in whole points, with a separate part point that small heals fill up. Damage
 * lowers the points and at 0 leads to death, which outside story mode announces itself, ends the
 * game, plays the burst and switches the bird off. Reviving switches it on again through the same
 * SetAlive. Healing comes in variants that differ in whether points that find health full become
 * energy. The maximum is read from the upgrade data on each use, so a bought level counts at once.
 */
#include "game/flight/sprite_health_manager.hpp"

#include <algorithm>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/flight/camera_effet.hpp"
#include "game/flight/enegy_controller.hpp"
#include "game/flight/health_signals.hpp"
#include "game/flight/swipe_dash_strat.hpp"
#include "game/frame/count_down_lift_cycle.hpp"
#include "game/frame/event_manager.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/profile/upgradable_data_provider.hpp"

namespace qv {

namespace {

// Searches depth first: a child's whole subtree is tried before its next sibling. The starting
// transform itself is not tested, and the result is null when no name matches.
GameObject* FindDescendant(Transform& t, std::string_view name) {
    for (Transform* child : t.children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
        if (GameObject* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void SpriteHealthManager::OnDamage(int damage, glm::vec3 /*point*/) {
    // The clamp keeps health from going negative: 3 points hit for 5 give 0, not -2.
    health = std::max(health - damage, 0);
    if (health <= 0) Die();
}

void PlayerSpriteHealthManager::Awake() {
    if (!m_EnegyController) m_EnegyController = GetComponent<EnegyController>();
}

void PlayerSpriteHealthManager::OnEnable() {
    // Each enabling refills health to the maximum and finds the four body parts again by name.
    health = GetMaxHealth();
    frontRightPart = FindDescendant(transform(), "IK2_Right");
    frontLeftPart = FindDescendant(transform(), "IK2_Left");
    backRightPart = FindDescendant(transform(), "Tail_Right");
    backLeftPart = FindDescendant(transform(), "Tail_Left");
}

int PlayerSpriteHealthManager::GetMaxHealth() const { return UpgradableDataProvider::Instance().MaxHealth; }

float PlayerSpriteHealthManager::GetHealthRatio() const {
    // Both values are cast first, since integer division would give 0 for any partly filled
    // health. With 2 of 3 points the fraction is 0.67 and the result about 0.44.
    const float fraction = float(health) / float(GetMaxHealth());
    return fraction * fraction;
}

EnegyController* PlayerSpriteHealthManager::Enegy() { return m_EnegyController.Get(); }

void PlayerSpriteHealthManager::OnDamage(int damage, glm::vec3 point) {
    // Listeners hear of the injury before health is lowered, so a handler that reads health during
    // this call still sees the old value.
    HealthSignals::injured.Invoke();
    EventManager::Instance().SendEvent(RecordEvent(RecordEventType::injured));
    // The run ends when the hit takes the last point, not when the points left merely do not
    // exceed the damage: a bird on 3 hit for 2 flies on with 1.
    health = std::max(health - damage, 0);
    if (health <= 0) Die();
    DamageEffect(point);
}

void PlayerSpriteHealthManager::DamageEffect(glm::vec3 point) {
    if (CameraEffet* camera = CameraEffet::Instance()) camera->AsynShake(0.5f);
    GameObject* holder = GameUtil::GetHolder();
    GameObject* fog = ObjectPool::Instance().GetObj(holder ? &holder->transform() : nullptr, point, PrefabPath::damageFog);
    if (auto* life = fog->GetComponent<CountDownLiftCycle>()) life->StartCountDown();
}

void PlayerSpriteHealthManager::recover(int count) {
    for (int i = 0; i < count; ++i) {
        // The choice is made anew for each point: at 4 of 5, a count of 3 heals one point and
        // charges two.
        if (health < GetMaxHealth()) ++health;
        else if (EnegyController* enegy = Enegy()) enegy->Charge(1);
    }
}

void PlayerSpriteHealthManager::recoverNoCharge(int count) {
    const int max = GetMaxHealth();
    // Points beyond the maximum are dropped, and health already above it is left alone, not cut
    // down.
    for (int i = 0; i < count && health < max; ++i) ++health;
}

void PlayerSpriteHealthManager::recoverBoth(int i) {
    // Energy gets the full amount however many points were healed: at 4 of 5, a call with 3 heals
    // one and charges three.
    recoverNoCharge(i);
    if (EnegyController* enegy = Enegy()) enegy->Charge(i);
}

void PlayerSpriteHealthManager::recoverDot(float dot) {
    if (health >= GetMaxHealth()) {
        // At full health the collected part is thrown away, so it cannot give a head start after
        // the next hit.
        currentDotHealth = 0;
        return;
    }
    currentDotHealth += dot;
    // The sum must exceed 1, and the rest is not carried over: 0.6 and 0.6 make 1.2, which heals
    // one point and restarts from 0.
    if (currentDotHealth > 1) {
        recover(1);
        currentDotHealth = 0;
    }
}

void PlayerSpriteHealthManager::recoverDotHealth(float dot) {
    if (health >= GetMaxHealth()) {
        currentDotHealth = 0;
        return;
    }
    currentDotHealth += dot;
    if (currentDotHealth > 1) {
        recoverNoCharge(1);
        currentDotHealth = 0;
    }
}

void PlayerSpriteHealthManager::SetAlive(bool alive) {
    // A kinematic body is no longer moved by forces, so the dead bird stays where it died. The
    // physics, the collider, the gestures and the visible body must switch together, as Revive
    // relies on this one call to undo all of them.
    if (auto* rigidbody = GetComponent<Rigidbody>()) rigidbody->isKinematic = !alive;
    if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(alive);
    SwipeDashStrat::interact_disable = !alive;
    if (GameObject* b = body.Get()) b->SetActive(alive);
}

void PlayerSpriteHealthManager::Die() {
    GameManager& manager = GameManager::Instance();
    // In story mode nothing below happens: a bird at 0 stays there and flies on.
    if (manager.IsStory()) return;
    HealthSignals::died.Invoke();
    manager.GameOver();
    DeathEffect();
    SetAlive(false);
}

void PlayerSpriteHealthManager::DeathEffect() {
    // The moment before the game-over panel: a hard shake and the bird bursting where it was.
    if (CameraEffet* camera = CameraEffet::Instance()) camera->AsynShake(1.2f);
    GameObject* holder = GameUtil::GetHolder();
    GameObject* burst =
        ObjectPool::Instance().GetObj(holder ? &holder->transform() : nullptr, transform().position(), PrefabPath::deathBurst);
    if (auto* life = burst->GetComponent<CountDownLiftCycle>()) life->StartCountDown();
}

void PlayerSpriteHealthManager::Revive() {
    recoverDotHealth(0.8f);
    GameManager::Instance().Play();
    SetAlive(true);
    // Sent last, so listeners find the game playing and the bird switched on.
    HealthSignals::revived.Invoke();
}

}  // namespace qv
