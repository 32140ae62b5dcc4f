#include "content/world/item_templates.hpp"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "content/templates/collider_parts.hpp"
#include "content/world/flow_templates.hpp"
#include "content/world/glint.hpp"
#include "content/world/look_parts.hpp"
#include "content/world/world_looks.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/billboard.hpp"
#include "engine/render/line_renderer.hpp"
#include "game/creatures/flow_movers.hpp"
#include "game/frame/count_down_effects.hpp"
#include "game/frame/movers.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/recycle_root.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/frame/root_sprite_controller.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/world/river_trail_sprite.hpp"
#include "game/world/spawn_tables.hpp"

namespace qv {

namespace {

constexpr float kRiverLife = 90;  // s a river trail drifts before it fades away

// A pooled thing's root: it returns to the pool as a whole, and the spawners initialise it.
GameObject* ItemRoot(Engine& engine, std::string_view tag = {}) {
    GameObject* root = engine.CreateObject("item");
    root->AddComponent<RootSpriteController>();
    if (!tag.empty()) root->SetTag(std::string(tag));
    return root;
}

// A heap of sunlit puffs wrapped in a translucent veil.
GameObject* BuildCloud(Engine& engine) {
    const WorldLooks& looks = Looks();
    std::minstd_rand& random = LookRandom();
    GameObject* root = ItemRoot(engine);
    const int puffs = 3 + int(random() % 3);
    const float width = Uniform(random, 16, 26);
    for (int i = 0; i < puffs; ++i) {
        const float along = (float(i) / float(puffs - 1) - 0.5f) * width;
        const float size = Uniform(random, 0.45f, 0.7f) * width * (1 - std::fabs(along) / width);
        CloudPuff(engine, root->transform(), random, looks.cloudCore,
                  {along, Uniform(random, -2.5f, 2.5f), Uniform(random, -1, 1)}, {size, size * 0.8f, size * 0.45f});
    }
    for (int i = 0; i < 2; ++i) {
        const float size = width * Uniform(random, 0.6f, 0.8f);
        CloudPuff(engine, root->transform(), random, looks.cloudVeil,
                  {(float(i) - 0.5f) * width * 0.5f, Uniform(random, -2, 2), -1.5f}, {size, size * 0.7f, size * 0.4f});
    }
    return root;
}

// Two or three thin veils.
GameObject* BuildLightCloud(Engine& engine) {
    std::minstd_rand& random = LookRandom();
    GameObject* root = ItemRoot(engine);
    const int veils = 2 + int(random() % 2);
    for (int i = 0; i < veils; ++i) {
        const float size = Uniform(random, 9, 16);
        CloudPuff(engine, root->transform(), random, Looks().lightCloud,
                  {Uniform(random, -6, 6), Uniform(random, -4, 4), Uniform(random, -1, 1)},
                  {size, size * 0.6f, size * 0.3f});
    }
    return root;
}

// The turning part of a look. The collider stays on the still root: a moving collider costs
// the broadphase an update every step.
Transform& Spinning(Engine& engine, GameObject& root, float degreesPerSecond) {
    GameObject* spin = engine.CreateObject("Spin", &root.transform());
    spin->AddComponent<Rotate>()->speed = degreesPerSecond;
    return spin->transform();
}

// A ring of wind round a bright core, turning.
GameObject* BuildBoost(Engine& engine) {
    const WorldLooks& looks = Looks();
    GameObject* root = ItemRoot(engine, TagConstant::Boost);
    TriggerSphere(*root, 3);
    Transform& spin = Spinning(engine, *root, 90);
    LookPart(engine, spin, looks.ring, looks.boostRing, {}, glm::vec3(6.0f));
    LookPart(engine, spin, looks.sphere, looks.boostCore, {}, glm::vec3(1.4f));
    LookPart(engine, spin, looks.sphere, looks.boostHalo, {}, glm::vec3(3.5f));
    return root;
}

// A round cage seen from above: a rim, bars across it and the glow of the bird inside.
GameObject* BuildCage(Engine& engine) {
    const WorldLooks& looks = Looks();
    GameObject* root = ItemRoot(engine, TagConstant::Cage);
    auto* box = root->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = glm::vec3(7.0f);
    constexpr float radius = 3.5f;
    LookPart(engine, root->transform(), looks.ring, looks.cageBars, {}, glm::vec3(radius * 2));
    for (int i = -2; i <= 2; ++i) {
        const float x = float(i) * radius * 0.33f;
        const float chord = 2 * std::sqrt(radius * radius - x * x);
        LookPart(engine, root->transform(), looks.bar, looks.cageBars, {x, 0, 0}, {0.3f, chord, 0.3f});
    }
    LookPart(engine, root->transform(), looks.sphere, looks.captive, {0, 0, 0.5f}, glm::vec3(2.5f));
    return root;
}

// A crystal that turns slowly, shines and glints every second or two, large enough to be seen
// at a glance from the bird's height.
GameObject* BuildGem(Engine& engine) {
    const WorldLooks& looks = Looks();
    GameObject* root = ItemRoot(engine, TagConstant::Crystal);
    TriggerSphere(*root, 2);
    LookPart(engine, Spinning(engine, *root, 70), looks.gem, looks.gemBody, {}, {3.4f, 3.4f, 4.8f});
    LookPart(engine, root->transform(), looks.sphere, looks.gemHalo, {}, glm::vec3(7.5f));
    // The glint: a four-pointed star that faces the camera, off the crystal's top.
    GameObject* glint = engine.CreateObject("Glint", &root->transform());
    glint->transform().SetLocalPosition({0.7f, 0.5f, -1.9f});
    glint->AddComponent<Billboard>();
    auto* flash = glint->AddComponent<Glint>();
    flash->size = 5.5f;
    flash->phase = Uniform(LookRandom(), 0, flash->period);
    LookPart(engine, glint->transform(), looks.bar, looks.gemSparkle, {}, {0.08f, 1, 0.02f});
    LookPart(engine, glint->transform(), looks.bar, looks.gemSparkle, {}, {1, 0.08f, 0.02f});
    return root;
}

// A blood wisp: a dark red core in a red glow.
GameObject* BuildWisp(Engine& engine, size_t kind) {
    const WorldLooks& looks = Looks();
    GameObject* root = ItemRoot(engine, TagConstant::Ghost);
    TriggerSphere(*root, 2);
    LookPart(engine, root->transform(), looks.sphere, looks.wispCores[kind % looks.wispCores.size()], {},
             glm::vec3(2.2f));
    LookPart(engine, root->transform(), looks.sphere, looks.wispHalo, {}, glm::vec3(5.5f));
    return root;
}

GameObject* BuildGuardSpirit(Engine& engine) {
    const WorldLooks& looks = Looks();
    GameObject* root = ItemRoot(engine, TagConstant::GuardElf);
    TriggerSphere(*root, 2);
    // The composition it guards names itself its owner.
    root->AddComponent<OwnerHolder>();
    LookPart(engine, root->transform(), looks.sphere, looks.guardBody, {}, glm::vec3(2.0f));
    LookPart(engine, root->transform(), looks.sphere, looks.guardHalo, {}, glm::vec3(6.0f));
    return root;
}

// A stream of air winding north: a soft ribbon on a turning part, drifting slowly as it lives after
// the markers ahead, or north.
GameObject* BuildRiverTrail(Engine& engine) {
    std::minstd_rand& random = LookRandom();
    GameObject* root = engine.CreateObject("item");
    root->AddComponent<Rigidbody>()->drag = 0;
    auto* flow = root->AddComponent<FlowMove>();
    flow->MinSpeed = 2;
    flow->MaxSpeed = 8;
    flow->MinRotateSpeed = flow->MaxRotateSpeed = 0.3f;
    root->AddComponent<FlowCountDown>()->totalLifeTime = kRiverLife;
    root->AddComponent<RiverTrailSprite>();
    AddFlowEye(engine, *root);
    GameObject* turn = engine.CreateObject("Turn", &root->transform());
    turn->AddComponent<Rotate>()->speed = Uniform(random, -2, 2);
    auto* line = turn->AddComponent<LineRenderer>();
    line->sharedMaterial = Looks().river;
    line->useWorldSpace = false;
    line->SetWidth(2.2f, 0.4f);
    line->SetColors({0.8f, 0.93f, 1, 0.55f}, {0.7f, 0.88f, 1, 0});
    const float sway = Uniform(random, 3, 8);
    const float phase = Uniform(random, 0, glm::two_pi<float>());
    constexpr int points = 24;
    for (int i = 0; i < points; ++i) {
        const float t = float(i) / float(points - 1);
        line->positions.push_back({sway * std::sin(phase + t * 5), (t - 0.5f) * 70, 0});
    }
    return root;
}

}  // namespace

void RegisterItemTemplates(Resources& resources) {
    resources.Register(std::string(SpawnPrefabPath::get(SpawnEnum::Cloud)), BuildCloud);
    resources.Register(std::string(SpawnPrefabPath::get(SpawnEnum::LightCloud)), BuildLightCloud);
    resources.Register(std::string(SpawnPrefabPath::get(SpawnEnum::Scene_RiverFlow)), BuildRiverTrail);
    // The creatures' and pick-ups' own templates, where registered, are the ones that count.
    auto fallback = [&resources](std::string_view path, Resources::Builder builder) {
        if (!resources.Has(path)) resources.Register(std::string(path), std::move(builder));
    };
    fallback(PrefabPath::boost, BuildBoost);
    fallback(PrefabPath::cage, BuildCage);
    fallback(PrefabPath::coin, BuildGem);
    fallback(PrefabPath::guardElf, BuildGuardSpirit);
    const std::string_view wisps[] = {PrefabPath::ghost0, PrefabPath::ghost1, PrefabPath::ghost2, PrefabPath::ghost3};
    for (size_t kind = 0; kind < std::size(wisps); ++kind) {
        fallback(wisps[kind], [kind](Engine& engine) { return BuildWisp(engine, kind); });
    }
}

}  // namespace qv
