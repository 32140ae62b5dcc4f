#include "game/creatures/ghost_out_show.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"

namespace qv {

void GhostOutShow::Awake() {
    // The trail rides with the mover, a sibling of the look: search the whole wisp.
    Transform* parent = transform().parent();
    GameObject& wisp = parent ? parent->gameObject() : gameObject();
    trail_ = wisp.GetComponentInChildren<TrailRenderer>(true);
    if (auto* stub = gameObject().GetComponentInChildren<GhostTrailStub>(true)) {
        trailParticles_ = stub->gameObject().GetComponent<ParticleSystem>();
    }
    // The life count-down writes the particles' glow every frame, so they keep a material of their
    // own: made now, while the pool is built, not in the frame that first sends this wisp out.
    if (trailParticles_) trailParticles_->material();
}

void GhostOutShow::SetType(int t) {
    type = t;
    for (GameObject* core : coreArr) core->SetActive(false);
    if (t < 1 || t > 3) return;
    const size_t i = size_t(t - 1);
    if (i < coreArr.size()) coreArr[i]->SetActive(true);
    transform().SetLocalScale(glm::vec3(baseSize * sizeFactor[i]));
    if (trail_) {
        trail_->startColor = tint[i];
        trail_->endColor = glm::vec4(glm::vec3(tint[i]), 0);
    }
    if (trailParticles_) trailParticles_->material().SetColor("_TintColor", tint[i]);
}

}  // namespace qv
