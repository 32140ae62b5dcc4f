/*
 * Runs one trip of a pooled heal stream: the first Update after enabling clears the trails, starts
 * the lifetime countdown and aims the mover at the player. Touching the player heals and recycles
 * the object.
 */
#include "game/flight/heal_stream.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/flight/sprite_health_manager.hpp"
#include "game/frame/count_down_lift_cycle.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

void HealStream::Update() {
    if (launched_) return;
    launched_ = true;
    // Clearing after the pool has moved the stream avoids a streak from its previous place.
    CleanSelf();
    if (auto* life = GetComponent<CountDownLiftCycle>()) life->StartCountDown();
    if (auto* mover = gameObject().GetComponentInChildren<AttractMove>(true)) mover->SetTarget(GameUtil::GetPlayer());
}

void HealStream::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (!o.CompareTag(TagConstant::Player)) return;
    if (auto* health = o.GetComponentInParent<PlayerSpriteHealthManager>()) health->recoverDotHealth(0.5f);
    // The stream is recycled even when no health component was found.
    RootRecycleSelf();
}

void HealStream::CleanSelf() {
    gameObject().ForEachComponentInChildren<TrailRenderer>([](TrailRenderer* trail) { trail->Clear(); }, true);
}

}  // namespace qv
