/*
 * Takes a cloud through growth, burst and recycling. OnEnable picks the size from the weather,
 * starts the scale and alpha tweens and arms a timer of the same duration; that timer calls Burst,
 * which releases a pop and arms a short second timer to recycle the cloud. Both timers share
 * burst_, so stopping it cancels whichever is pending. Update meanwhile raises the particle limit.
 */
#include "game/flight/skills/hurt_cloud_controller.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/tween/tween.hpp"
#include "game/flight/skills/skill_effect_util.hpp"
#include "game/frame/sky.hpp"
#include "game/world/parti_spread_controllser.hpp"

namespace qv {

namespace {
constexpr float kFadedAlpha = 0.1f;
constexpr double kRecycleAfterBurst = 0.1;  // seconds
}  // namespace

void HurtCloudController::Awake() {
    // Saved before the first fade, so a reused cloud starts from this value and not from the 0.1
    // the last fade ended on.
    if (symbol) symbolAlpha_ = symbol->GetFloat("_Alpha");
}

void HurtCloudController::OnEnable() {
    // The pool keeps a cloud across rounds: each use reads the weather of its own moment.
    size = Sky().RainOrSnow() ? wetCloudSize : dryCloudSize;
    if (auto* spread = gameObject().GetComponentInChildren<PartiSpreadControllser>(true)) {
        spread->size = float(size);
        spread->time = float(duration_time);
    }
    startTime = Time::Get().time;
    // Clears the tweens bound to this object first, since a leftover fade would write the same
    // "_Alpha" as the new one.
    Tween::Kill(&gameObject());
    transform().SetLocalScale(glm::vec3(1));
    Tween::Scale(transform(), {float(size), float(size), 1}, duration_time);
    // The tween's lambdas copy this shared pointer, so the material outlives the fade.
    if (std::shared_ptr<Material> look = symbol) {
        look->SetFloat("_Alpha", symbolAlpha_);
        Tween::Float(
            &gameObject(), [look] { return look->GetFloat("_Alpha"); },
            [look](float a) { look->SetFloat("_Alpha", a); }, kFadedAlpha, duration_time);
    }
    burst_.Stop();
    burst_ = gameObject().engine().scheduler().After(duration_time, [self = Ref<HurtCloudController>(this)] {
        if (HurtCloudController* cloud = self.Get()) cloud->Burst();
    });
}

void HurtCloudController::Burst() {
    SkillEffectUtil::InstantPopWithPos4HurtCloud(transform().position(), size);
    burst_ = gameObject().engine().scheduler().After(kRecycleAfterBurst, [self = Ref<HurtCloudController>(this)] {
        if (HurtCloudController* cloud = self.Get()) cloud->RootRecycleSelf();
    });
}

void HurtCloudController::Update() {
    ParticleSystem* particles = _particleSystem.Get();
    if (!particles) return;
    // One second into a growth of 2 s gives 0.5 and a limit of 15; after the burst the clamp holds
    // it at 30.
    const double f = std::clamp((Time::Get().time - startTime) / duration_time, 0.0, 1.0);
    particles->maxParticles = int(f * maxParticles);
}

}  // namespace qv
