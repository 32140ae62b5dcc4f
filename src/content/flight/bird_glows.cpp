/*
 * Hangs the bird's energy and health effects under its body part and hands each to the component
 * that drives it. The trail goes to BodyEnegyShow, the spark stream carries its own EnegyTailShow,
 * and two pairs of wing-tip emitters fill the slots of WingHealthShow. They sit beside the Model
 * pivot rather than below it, so they roll with the body but do not follow its banking, its wing
 * beats or its scale.
 */
#include "content/flight/bird_glows.hpp"

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/ui/bird_energy_shows.hpp"

namespace qv {

namespace {

constexpr glm::vec4 kGoldGlow{1, 0.8f, 0.35f, 1};

std::shared_ptr<Material> Glow(const char* shader, glm::vec4 tint) {
    auto m = std::make_shared<Material>(shader, RenderQueue::Additive);
    m->SetColor("_TintColor", tint);
    return m;
}

// A slow stream of small sparks that stay near where they were born.
ParticleSystem* Sparks(Engine& engine, const char* name, Transform& parent, glm::vec3 at, float rate) {
    // Made on the first call and shared by every emitter, so a change to its tint shows on all of
    // them.
    static const std::shared_ptr<Material> spark = Glow("Particle", kGoldGlow);
    GameObject* o = engine.CreateObject(name, &parent);
    o->transform().SetLocalPosition(at);
    auto* p = o->AddComponent<ParticleSystem>();
    p->sharedMaterial = spark;
    p->emissionRate = rate;
    // The tips emit 8 a second for at most 0.8 seconds, so about 6 sparks live at once and the cap
    // stays out of reach.
    p->maxParticles = 12;
    p->startLifetime = MinMax(0.4f, 0.8f);
    p->startSpeed = MinMax(0.2f, 0.8f);
    p->startSize = MinMax(0.25f, 0.45f);
    p->endSizeFactor = 0.2f;
    p->shapeRadius = 0.3f;
    return p;
}

}  // namespace

void AddBirdGlows(Engine& engine, GameObject& flyBody) {
    static const std::shared_ptr<Material> ribbon = [] {
        auto m = std::make_shared<Material>("Ribbon", RenderQueue::Transparent);
        m->SetColor("_TintColor", kGoldGlow);
        return m;
    }();
    GameObject* trailObject = engine.CreateObject("EnegyTrail", &flyBody.transform());
    trailObject->transform().SetLocalPosition({0, -1.2f, 0});
    auto* trail = trailObject->AddComponent<TrailRenderer>();
    trail->sharedMaterial = ribbon;
    trail->startWidth = 0.9f;
    trail->endWidth = 0;
    trail->startColor = {1, 0.85f, 0.5f, 0.7f};
    trail->endColor = {1, 0.85f, 0.5f, 0};
    trail->minVertexDistance = 0.5f;
    auto* tail = flyBody.AddComponent<BodyEnegyShow>();
    tail->trail = trail;
    tail->trailOrPartical = true;

    Sparks(engine, "EnegySparks", flyBody.transform(), {0, -0.6f, 0}, 6)->gameObject().AddComponent<EnegyTailShow>();

    // A glowing tip on each wing for the second and the third point of health.
    auto* wings = flyBody.AddComponent<WingHealthShow>();
    // The index ties slot, name and offset together: 0 puts WingGlow2 into sec at x -2.6 and 2.6,
    // 1 puts WingGlow3 into third at -3.6 and 3.6.
    ObjectRef* slots[] = {&wings->sec, &wings->third};
    const char* names[] = {"WingGlow2", "WingGlow3"};
    for (int i = 0; i < 2; ++i) {
        GameObject* pair = engine.CreateObject(names[i], &flyBody.transform());
        const float out = i == 0 ? 2.6f : 3.6f;
        for (float side : {-1.0f, 1.0f}) Sparks(engine, "Tip", pair->transform(), {side * out, -0.5f, 0}, 8);
        *slots[i] = ObjectRef(pair);
    }
}

}  // namespace qv
