/*
 * Reads the bird's energy and health every frame and turns them into trail length, particle limits
 * and visible wing streams. Nothing is signalled when a value changes, and a display whose bird
 * part is not found leaves its visuals untouched.
 */
#include "game/ui/bird_energy_shows.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/flight/enegy_controller.hpp"
#include "game/flight/sprite_health_manager.hpp"

namespace qv {

namespace {

// The bird's own part of type T, found once: the displays sit on the bird's model.
template <class T>
T* BirdPart(const Component& display, Ref<T>& kept) {
    // The search up the parents is repeated each frame until it succeeds, and again if the kept
    // part goes away.
    if (!kept) kept = display.gameObject().GetComponentInParent<T>();
    return kept.Get();
}

void Show(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

void BodyEnegyShow::Start() {
    if (trailOrPartical) {
        if (ParticleSystem* p = tail.Get()) Show(&p->gameObject(), false);
    } else if (TrailRenderer* t = trail.Get()) {
        Show(&t->gameObject(), false);
    }
}

void BodyEnegyShow::Update() {
    const EnegyController* enegy = BirdPart(*this, enegy_);
    if (!enegy) return;
    // The extra half keeps a short tail at zero energy: 0.15 s for the trail. Energy 2 gives 0.75
    // s, or 7.5 s for particles.
    const float length = float(enegy->m_enegy) + 0.5f;
    if (trailOrPartical) {
        if (TrailRenderer* t = trail.Get()) t->time = length * 0.3f;
    } else if (ParticleSystem* p = tail.Get()) {
        p->startLifetime = MinMax(length * 3);
    }
}

void EnegyTailShow::Update() {
    const EnegyController* enegy = BirdPart(*this, enegy_);
    auto* sparks = GetComponent<ParticleSystem>();
    if (enegy && sparks) sparks->maxParticles = enegy->m_enegy;
}

void WingHealthShow::Update() {
    const PlayerSpriteHealthManager* bird = BirdPart(*this, health_);
    if (!bird) return;
    const int health = bird->health;
    // Values outside 1 to 3 change nothing, so at 0 the glow stays as it last was.
    if (health < 1 || health > 3) return;
    Show(sec.Get(), health >= 2);
    Show(third.Get(), health == 3);
}

}  // namespace qv
