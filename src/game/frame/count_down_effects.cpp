/*
 * Gives the lifetime countdown its visible effects. Each class finds its renderers in Init, which
 * the base runs on enable, and redraws whenever the base's Update calls a show hook. UICountDown
 * starts its own count in Init; the others need StartCountDown to be called from elsewhere.
 */
#include "game/frame/count_down_effects.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/ui/text.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

// The parts are looked up at every Init: Init runs on enable, after the pool has reissued the
// object's handle, so handles kept from an earlier use would read null.

void FlowCountDown::Init() {
    trail = gameObject().GetComponentInChildren<TrailRenderer>(true);
    leftLifeTime = RndUtil::RangeF(totalLifeTime / 3, totalLifeTime);
    UpdateShowWithLeftRate(0.5f);
}

void FlowCountDown::UpdateShowWithLeftRate(float leftRate) {
    TrailRenderer* t = trail.Get();
    if (!t) return;
    float alpha;
    // At the defaults a rate of 0.8 gives 0.2 / 0.4 * 0.3 = 0.15, and the trail's end gets half of
    // that, 0.075. Between 0.4 and 0.6 the colours stay as they are.
    if (leftRate > fadeInMin) alpha = (1 - leftRate) / (1 - fadeInMin) * normalAlpha;
    else if (leftRate < fadeOutMax) alpha = leftRate / fadeOutMax * normalAlpha;
    else return;
    t->startColor.a = alpha;
    t->endColor.a = alpha / 2;
}

void GhostCountDown::Init() {
    trail = gameObject().GetComponentInChildren<ParticleSystem>(true);
    // The time left must take the old total before that becomes 20, so a template of 10 s starts
    // at a ratio of 0.5.
    leftLifeTime = totalLifeTime;
    totalLifeTime = 20;
}

void GhostCountDown::UpdateShow() {
    if (ParticleSystem* p = trail.Get()) p->material().SetFloat("_Glow", LeftRatio());
}

void GhostCountDownV0::Init() {
    particles = gameObject().GetComponentInChildren<ParticleSystem>(true);
    body = gameObject().GetComponentInChildren<MeshRenderer>(true);
    leftLifeTime = totalLifeTime;
    ParticleSystem* p = particles.Get();
    MeshRenderer* m = body.Get();
    // Alpha goes back to 1 because an earlier use may have ended faded out.
    if (p && m) p->material().SetColor(glm::vec4(glm::vec3(m->material().color()), 1.0f));
}

void GhostCountDownV0::UpdateShow() {
    ParticleSystem* p = particles.Get();
    MeshRenderer* m = body.Get();
    if (!p || !m || leftLifeTime >= fadeTime) return;
    glm::vec4 c = p->material().color();
    // With 2 s left of 5 and a body alpha of 0.5 this gives 0.2; the max keeps a spent lifetime
    // from turning alpha negative.
    c.a = std::max(leftLifeTime, 0.0f) / fadeTime * m->material().color().a;
    p->material().SetColor(c);
}

void UICountDown::Init() {
    text = gameObject().GetComponentInChildren<Text>(true);
    totalLifeTime = leftLifeTime = 2;
    StartCountDown();
}

void UICountDown::UpdateShow() {
    if (Text* t = text.Get()) t->SetAlpha(LeftRatio());
}

void UICountDown::Die() { gameObject().engine().Destroy(&gameObject()); }

}  // namespace qv
