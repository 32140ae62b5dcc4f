/*
 * Flies one pooled meteor and gives it back. Fire sets the body's velocity and starts two delays,
 * one to stop and hide the meteor and a later one to recycle it; CleanSelf empties its trails,
 * whose old points would otherwise join one flight to the next.
 */
#include "game/sky/meteor_sprite_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/object_pool.hpp"

namespace qv {

namespace {
constexpr float kStill = 1e-5f;
constexpr double kHiddenFor = 1;  // seconds stopped and off before the pool takes it back
}  // namespace

void MeteorSpriteController::Fire(const glm::vec3& direct) {
    const float length = glm::length(direct);
    // Only the direction counts, not its length: (0.6, 0.8, 0) at speed 800 gives (480, 640, 0). A
    // near-zero direction gives no movement instead of a division by zero.
    const glm::vec3 velocity = length > kStill ? direct / length * float(speed) : glm::vec3(0.0f);
    auto* body = GetComponent<Rigidbody>();
    if (body) body->velocity = velocity;
    // Delays left from an earlier flight would hide or recycle the meteor in the middle of this
    // one.
    stop_.Stop();
    recycle_.Stop();
    stop_ = AsyncUtil::Delay(lifeTime, [self = Ref<MeteorSpriteController>(this)] {
        MeteorSpriteController* meteor = self.Get();
        if (!meteor) return;
        if (auto* b = meteor->GetComponent<Rigidbody>()) b->velocity = glm::vec3(0.0f);
        meteor->gameObject().SetActive(false);
    });
    recycle_ = AsyncUtil::Delay(double(lifeTime) + kHiddenFor, [self = Ref<MeteorSpriteController>(this)] {
        if (MeteorSpriteController* meteor = self.Get()) ObjectPool::Instance().RecycleObj(&meteor->gameObject());
    });
}

void MeteorSpriteController::CleanSelf() {
    gameObject().ForEachComponentInChildren<TrailRenderer>([](TrailRenderer* trail) { trail->Clear(); }, true);
}

}  // namespace qv
