/*
 * Builds the short-lived objects that hits, bursts and pops leave in the sky, and registers each
 * builder under its prefab path. The particle effects start from EffectRoot, get one-shot systems
 * through OneShot and Flash, and rely on ParticlesOnEnable to play them whenever the object is
 * enabled. The swamp, the fog ring and the drop chime have no particles, so they create their root
 * directly. Meshes and materials come from the shared CreatureLook(), so a change to one of those
 * shows in everything drawn with it.
 */
#include "content/creatures/effect_templates.hpp"

#include "content/creatures/creature_looks.hpp"
#include "content/creatures/creature_parts.hpp"
#include "content/sound/sound_players.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/synth/clip_builder.hpp"
#include "engine/audio/synth/clip_cache.hpp"
#include "engine/audio/synth/instrument.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "game/frame/count_down_effects.hpp"
#include "game/frame/count_down_lift_cycle.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/world/fog_circle_controller.hpp"
#include "game/frame/particle_controller.hpp"

namespace qv {

namespace {

// Sets both the swamp's trigger and its drawn size, so what is seen and what is touched change
// together.
constexpr float kSwampRadius = 14;

// Filled by position in the builders' braces, so reordering or inserting a field silently shifts
// their values. The last three fields may be left out and then give shrinking, weightless
// particles that start close to the centre.
struct Burst {
    int count;
    MinMax lifetime;
    MinMax speed;
    MinMax size;
    glm::vec4 color;
    // Size at the end of life as a share of the starting size: below 1 shrinks, above 1 swells.
    float endSizeFactor = 0.3f;
    float gravity = 0;
    float shapeRadius = 0.5f;
};

// Turns a Burst into a particle system on a new child of root. It does not start the system: that
// is left to the root's ParticlesOnEnable.
ParticleSystem* OneShot(Engine& engine, GameObject& root, const char* name, const std::shared_ptr<Material>& material,
                        const Burst& b) {
    ParticleSystem* p = Particles(engine, root.transform(), name, material);
    p->looping = false;
    p->duration = 0.1f;
    // With no steady rate and no looping, the burst at time 0 is the only source of particles, so
    // each play gives exactly b.count of them.
    p->emissionRate = 0;
    p->bursts = {{0, b.count}};
    p->startLifetime = b.lifetime;
    p->startSpeed = b.speed;
    p->startSize = b.size;
    p->startColor = b.color;
    p->endSizeFactor = b.endSizeFactor;
    p->gravityModifier = b.gravity;
    p->shapeRadius = b.shapeRadius;
    return p;
}

// A single big bright particle that swells and fades at once: the flash of a burst.
void Flash(Engine& engine, GameObject& root, const std::shared_ptr<Material>& material, glm::vec4 color, float size) {
    // Zero speed and zero shape radius keep the one particle at the centre. It lives 0.2 s and
    // grows to 1.8 times its size, so a flash of 10 ends at 18.
    OneShot(engine, root, "Flash", material, {1, 0.2f, 0, size, color, 1.8f, 0, 0});
}

// Gives the root what the one-shot systems need to be seen: they emit nothing until told, and a
// pooled object has to play them again at each use.
GameObject* EffectRoot(Engine& engine, std::string_view path) {
    GameObject* root = engine.CreateObject(std::string(path));
    root->AddComponent<ParticlesOnEnable>();
    return root;
}

// Red sparks flung out and a flash; the red ring that spreads with it is the wave's own template.
GameObject* BuildGhostExplosion(Engine& engine) {
    const CreatureLooks& looks = CreatureLook();
    GameObject* root = EffectRoot(engine, PrefabPath::ghostExplosion);
    // The last three Burst fields keep their defaults here. Speed times life puts the slowest,
    // shortest-lived spark about 5.6 from its start (14 x 0.4) and the farthest about 27 (34 x
    // 0.8).
    OneShot(engine, *root, "Sparks", looks.burstSpark, {48, {0.4f, 0.8f}, {14, 34}, {0.5f, 1.3f}, {1, 0.35f, 0.2f, 1}});
    Flash(engine, *root, looks.burstSpark, {1, 0.7f, 0.5f, 1}, 10);
    root->AddComponent<ParticleController>();
    return root;
}

// The same make-up as the ghost explosion in pale blue, but smaller: 36 slower sparks instead of
// 48, and a flash of 7 instead of 10.
GameObject* BuildExplosionBoost(Engine& engine) {
    const CreatureLooks& looks = CreatureLook();
    GameObject* root = EffectRoot(engine, PrefabPath::explosionBoost);
    OneShot(engine, *root, "Sparks", looks.boostSpark, {36, {0.4f, 0.8f}, {10, 26}, {0.5f, 1.1f}, {0.6f, 0.9f, 1, 1}});
    Flash(engine, *root, looks.boostSpark, {0.8f, 0.95f, 1, 1}, 7);
    root->AddComponent<ParticleController>();
    return root;
}

// Shards that tumble down: a cage breaking.
GameObject* BuildBroken(Engine& engine) {
    GameObject* root = EffectRoot(engine, PrefabPath::broken);
    // The closing values replace the defaults: shards keep 0.6 of their size, a gravity of 2 pulls
    // them down, and they start within a radius of 1.
    OneShot(engine, *root, "Shards", CreatureLook().shard,
            {24, {0.8f, 1.2f}, {6, 16}, {0.4f, 0.9f}, {1, 0.95f, 0.85f, 1}, 0.6f, 2, 1});
    root->AddComponent<ParticleController>();
    return root;
}

// A wisp has seen the bird: a quick red flare rising round it.
GameObject* BuildGhostAlert(Engine& engine) {
    const CreatureLooks& looks = CreatureLook();
    GameObject* root = EffectRoot(engine, PrefabPath::ghostAlertEffect);
    OneShot(engine, *root, "Flare", looks.burstSpark, {14, {0.4f, 0.6f}, {4, 8}, {0.5f, 0.9f}, {1, 0.15f, 0.1f, 1}});
    Flash(engine, *root, looks.burstSpark, {1, 0.2f, 0.15f, 0.8f}, 5);
    // Must outlast the longest particle, or the flare is cut off: the sparks live up to 0.6 s,
    // which leaves 0.2 s to spare.
    root->AddComponent<CountDownLiftCycleRecycle>()->totalLifeTime = 0.8f;
    return root;
}

// The red cloud where the bird was hit.
GameObject* BuildDamageFog(Engine& engine) {
    GameObject* root = EffectRoot(engine, PrefabPath::damageFog);
    // An end factor of 2 makes the puffs spread as they age, from 2 to 4 across at first to 4 to 8
    // at the end.
    OneShot(engine, *root, "Fog", CreatureLook().hurtFog,
            {28, {0.7f, 1.2f}, {2, 7}, {2, 4}, {0.95f, 0.1f, 0.12f, 0.8f}, 2, 0, 1.5f});
    // Leaves 0.3 s beyond the longest puff's 1.2 s; raise it along with the fog's lifetime.
    root->AddComponent<DamageFogCountDown>()->totalLifeTime = 1.5f;
    return root;
}

// The bird's end: its warm feathers blown out and drifting, a burst of gold-white light and a
// flash, all within the moment before the game-over panel.
GameObject* BuildDeathBurst(Engine& engine) {
    const CreatureLooks& looks = CreatureLook();
    GameObject* root = EffectRoot(engine, PrefabPath::deathBurst);
    // Low gravity and long lives let the feathers hang in the air after the light, whose particles
    // are gone within 0.7 s.
    OneShot(engine, *root, "Feathers", looks.feather,
            {60, {1.0f, 1.8f}, {6, 20}, {1.2f, 2.4f}, {1, 0.7f, 0.3f, 1}, 0.7f, 0.4f, 0.8f});
    OneShot(engine, *root, "Light", looks.deathLight, {36, {0.3f, 0.7f}, {14, 30}, {0.4f, 1.0f}, {1, 0.9f, 0.6f, 1}});
    Flash(engine, *root, looks.deathLight, {1, 0.95f, 0.8f, 1}, 12);
    // Covers the longest feather life of 1.8 s, the slowest part of this effect to finish.
    root->AddComponent<DamageFogCountDown>()->totalLifeTime = 2;
    return root;
}

// A murky pool with a faint green glow; the count-down blooms and shrinks it.
GameObject* BuildSwamp(Engine& engine) {
    const CreatureLooks& looks = CreatureLook();
    GameObject* root = engine.CreateObject(std::string(PrefabPath::swamp));
    root->SetTag(std::string(TagConstant::Swamp));
    auto* sphere = root->AddComponent<SphereCollider>();
    // A trigger reports what enters it without pushing it away, so things can fly through the
    // swamp. The tag sits on this same object, next to the collider.
    sphere->isTrigger = true;
    sphere->radius = kSwampRadius;
    // Twice the radius gives a scale of 28 across, to match the trigger.
    MeshPart(engine, root->transform(), "Pool", looks.disc, looks.swampBody, glm::vec3(2 * kSwampRadius, 2 * kSwampRadius, 1));
    // A sphere a tenth wider than the pool (30.8 against 28) and pressed flat to 4, so the glow
    // shows as a rim round the edge.
    MeshPart(engine, root->transform(), "Glow", looks.sphere, looks.swampGlow,
             glm::vec3(2.2f * kSwampRadius, 2.2f * kSwampRadius, 4));
    root->AddComponent<SwampCountDown>()->totalLifeTime = 20;
    return root;
}

// A flat pale ring the pop's size across.
GameObject* BuildFogCircle(Engine& engine) {
    const CreatureLooks& looks = CreatureLook();
    GameObject* root = engine.CreateObject(std::string(PrefabPath::fogCircle));
    // Scale 1 adds no size of its own, so the ring is as wide as the root's scale makes it.
    MeshPart(engine, root->transform(), "Ring", looks.ring, looks.fogRing, glm::vec3(1));
    root->AddComponent<TargetPos>();
    root->AddComponent<FogCircleController>();
    return root;
}

// The falling two-note chime of a gem dropped by a burst wisp; the object plays it once.
GameObject* BuildDropSound(Engine& engine) {
    GameObject* root = engine.CreateObject(std::string(PrefabPath::dropSound));
    auto* source = root->AddComponent<AudioSource>();
    source->group = SoundGroup(engine);
    // The second bell is the lower one and starts 0.08 s in; lasting 0.4 s, it ends at 0.48 s,
    // just inside the clip's 0.5 s.
    source->clip = ClipsOf(engine).Compose("drop chime", 0.5, 0.5f, [](ClipBuilder& builder) {
        builder.Add(0, Instrument::Bell(1568, 0.4), 0.5f);
        builder.Add(0.08, Instrument::Bell(1175, 0.4), 0.45f);
    });
    // Longer than the 0.5 s clip, so the chime rings out before the object's time is up.
    root->AddComponent<CountDownLiftCycleRecycle>()->totalLifeTime = 0.6f;
    return root;
}

}  // namespace

// Each builder also names its root with the path it is registered under, so moving one to another
// path means changing both places.
void RegisterEffectTemplates(Resources& resources) {
    resources.Register(std::string(PrefabPath::ghostExplosion), BuildGhostExplosion);
    resources.Register(std::string(PrefabPath::explosionBoost), BuildExplosionBoost);
    resources.Register(std::string(PrefabPath::broken), BuildBroken);
    resources.Register(std::string(PrefabPath::ghostAlertEffect), BuildGhostAlert);
    resources.Register(std::string(PrefabPath::damageFog), BuildDamageFog);
    resources.Register(std::string(PrefabPath::deathBurst), BuildDeathBurst);
    resources.Register(std::string(PrefabPath::swamp), BuildSwamp);
    resources.Register(std::string(PrefabPath::fogCircle), BuildFogCircle);
    resources.Register(std::string(PrefabPath::dropSound), BuildDropSound);
}

}  // namespace qv
