/*
 * Handles the player touching boosts and energy parts. Both kinds of pick-up spawn a pooled burst
 * at their own position, hand their parent root back for recycling and send a record event. The
 * boost leaves through an asynchronous recycle, so it also keeps a taken flag, which OnEnable
 * clears for the next use.
 */
#include "game/creatures/pickup_bursts.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/frame/event_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/record_event.hpp"
#include "game/frame/recycle_root.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/frame/particle_controller.hpp"

namespace qv {

namespace {

bool IsBird(const Collider& other) { return other.gameObject().CompareTag(TagConstant::Player); }

// The recycler is looked up on the direct parent alone; a part with no parent, or whose parent has
// no recycler, gives null and the callers then recycle nothing.
RecursiveRecycleGoRoot* RootOf(const Component& part) {
    Transform* root = part.transform().parent();
    return root ? root->gameObject().GetComponent<RecursiveRecycleGoRoot>() : nullptr;
}

}  // namespace

void GenPickupBurst(const glm::vec3& pos) {
    GameObject* holder = GameUtil::GetHolder();
    GameObject* burst =
        ObjectPool::Instance().GetObj(holder ? &holder->transform() : nullptr, pos, PrefabPath::explosionBoost);
    // A burst prefab without a ParticleController is still placed, but nothing starts it here.
    if (auto* particles = burst->GetComponent<ParticleController>()) particles->StartExplosion();
}

void TargetDetect4Boost::OnTriggerEnter(Collider& other) {
    if (!IsBird(other)) return;
    if (auto* mover = GetComponent<AttractMove>()) mover->SetTargetFirstActive(&other.gameObject());
}

void BoostExplosionController::OnTriggerEnter(Collider& other) {
    if (taken_ || !IsBird(other)) return;
    ExplosionDie();
}

void BoostExplosionController::ExplosionDie() {
    // Set before the callbacks and the recycle, so that a second contact arriving while the boost
    // waits to leave is ignored by OnTriggerEnter.
    taken_ = true;
    healed.Invoke();
    GenPickupBurst(transform().position());
    RecyleParent();
    EventManager::Instance().SendEvent(RecordEvent(RecordEventType::boost_get));
}

void BoostExplosionController::RecyleParent() {
    if (RecursiveRecycleGoRoot* root = RootOf(*this)) root->AsyncRecycleSelf();
}

void EnegyPartExplosionController::OnTriggerEnter(Collider& other) {
    if (IsBird(other)) ExplosionDie();
}

void EnegyPartExplosionController::ExplosionDie() {
    // The position is read while the part is still in place, before its root is recycled.
    GenPickupBurst(transform().position());
    RecyleParent();
    EventManager::Instance().SendEvent(RecordEvent(RecordEventType::enegy_enegy_absorb));
}

void EnegyPartExplosionController::RecyleParent() {
    if (RecursiveRecycleGoRoot* root = RootOf(*this)) root->RootRecycleSelf();
}

}  // namespace qv
