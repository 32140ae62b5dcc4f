/*
 * Plays a child particle system and schedules its object's return to the pool one particle start
 * lifetime later.
 */
#include "game/frame/particle_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/particle_system.hpp"

namespace qv {

void ParticleController::StartExplosion() {
    if (!particles_) particles_ = gameObject().GetComponentInChildren<ParticleSystem>(true);
    if (!particles_) return;
    particles_->Play();
    // A burst restarted early drops the old timer, which would otherwise recycle the object in the
    // middle of the new burst.
    recycleJob_.Stop();
    recycleJob_ = gameObject().engine().scheduler().After(
        particles_->startLifetimeMultiplier(),
        [self = Ref<ParticleController>(this)] {
            if (ParticleController* p = self.Get()) p->RootRecycleSelf();
        },
        TimeKind::Scaled, gameObject().ref());
}

}  // namespace qv
