/*
 * Sends a pooled heal stream from this spot when a hurt player stays in the trigger and within
 * HealDistance. OnTriggerStay starts a rest period that Update counts down, and sends nothing more
 * until it has nearly run out.
 */
#include "game/flight/heal_controller.hpp"

#include <glm/glm.hpp>

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "game/flight/sprite_health_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

void HealController::Start() {
    // Replaces whatever distance was set before the start.
    HealDistance = 30;
    player = GameUtil::GetPlayer();
}

void HealController::Update() {
    if (countingDown > 0) countingDown -= float(gameObject().engine().time().deltaTime);
}

void HealController::OnTriggerStay(Collider& other) {
    if (!other.gameObject().CompareTag(TagConstant::Player) || countingDown > 0.1f) return;
    GameObject* bird = player.Get();
    if (!bird) bird = GameUtil::GetPlayer();
    player = bird;
    auto* health = bird ? bird->GetComponent<PlayerSpriteHealthManager>() : nullptr;
    // Leaving here does not start the rest, so a bird at full health costs the source nothing.
    if (!health || health->GetHealth() >= health->GetMaxHealth()) return;
    const glm::vec3 from = transform().position();
    if (glm::distance(from, bird->transform().position()) >= HealDistance) return;
    ObjectPool::Instance().GetObj(PrefabPath::healStream, from);
    countingDown = MaxCountDownTime;
}

}  // namespace qv
