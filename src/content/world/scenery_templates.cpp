/*
 * Turns a table of sky layers into prefabs, with one registered builder for each row. A row lists
 * groups of puffs and at most one extra, such as stars, rain or a ring. A build makes a root with
 * the cell's trigger, and a child under which everything visible is placed. Puffs and stars are
 * placed and sized in fractions of the cell, so they keep their proportions at whatever size the
 * grid gives it. They are drawn at random during the build, so two cells of one kind differ.
 */
#include "content/world/scenery_templates.hpp"

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "content/physics_layers.hpp"
#include "content/world/look_parts.hpp"
#include "content/world/world_looks.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "game/world/spawn_cube.hpp"
#include "game/world/spawn_tables.hpp"

namespace qv {

namespace {

// In the cell's unit cube: z 0 is the bird's plane, z 0.5 the cell's far face below it.
struct Puffs {
    // A pointer to member names the material without needing the looks yet; it is resolved through
    // Looks() when a cell is built.
    std::shared_ptr<Material> WorldLooks::*material;
    int count;
    float zLow, zHigh;
    float sizeLow, sizeHigh;
    float flat;  // height over width
};

enum class Extra { None, Ground, Stars, Rain, Round };

struct Scenery {
    LandEnum kind;
    std::vector<Puffs> puffs;
    Extra extra = Extra::None;
    // Only Stars and Round read the count and the depth; Ground and Rain have fixed depths of
    // their own.
    int extraCount = 0;
    float extraZ = 0.45f;
};

const std::vector<Scenery>& Sceneries() {
    // The table is static because each registered builder keeps a reference to its row; a table
    // returned by value would leave those references dangling.
    static const std::vector<Scenery> sceneries = {
        {LandEnum::Land, {{&WorldLooks::haze, 3, 0.3f, 0.4f, 0.4f, 0.6f, 0.2f}}, Extra::Ground},
        {LandEnum::CloudFarThick,
         {{&WorldLooks::cloudCore, 6, 0.3f, 0.42f, 0.1f, 0.2f, 0.4f},
          {&WorldLooks::cloudVeil, 3, 0.27f, 0.33f, 0.2f, 0.32f, 0.3f}}},
        {LandEnum::CloudFarThin, {{&WorldLooks::cloudVeil, 4, 0.3f, 0.42f, 0.25f, 0.4f, 0.3f}}},
        {LandEnum::CloudNearThick,
         {{&WorldLooks::cloudCore, 4, 0.1f, 0.16f, 0.12f, 0.2f, 0.45f},
          {&WorldLooks::cloudVeil, 2, 0.08f, 0.12f, 0.22f, 0.3f, 0.35f}}},
        {LandEnum::CloudNearThin, {{&WorldLooks::lightCloud, 2, 0.08f, 0.14f, 0.1f, 0.2f, 0.25f}}},
        {LandEnum::NearFog, {{&WorldLooks::haze, 3, 0.03f, 0.08f, 0.5f, 0.7f, 0.15f}}},
        {LandEnum::StormCloud,
         {{&WorldLooks::stormCore, 6, 0.2f, 0.35f, 0.16f, 0.28f, 0.5f},
          {&WorldLooks::stormVeil, 2, 0.18f, 0.25f, 0.3f, 0.4f, 0.35f}}},
        {LandEnum::CloudThunder,
         {{&WorldLooks::stormCore, 4, 0.15f, 0.3f, 0.14f, 0.24f, 0.55f},
          {&WorldLooks::stormVeil, 3, 0.12f, 0.2f, 0.25f, 0.35f, 0.35f}}},
        {LandEnum::StarrySky, {}, Extra::Stars, 40, 0.45f},
        {LandEnum::StarrySkyFar, {}, Extra::Stars, 60, 0.48f},
        {LandEnum::StarrySkyMid, {}, Extra::Stars, 25, 0.3f},
        {LandEnum::Rain, {{&WorldLooks::stormVeil, 2, 0.25f, 0.3f, 0.3f, 0.4f, 0.3f}}, Extra::Rain},
        {LandEnum::RoundCloud, {}, Extra::Round, 10, 0.3f},
        {LandEnum::FlyCloud, {{&WorldLooks::lightCloud, 3, 0.04f, 0.12f, 0.2f, 0.35f, 0.12f}}},
    };
    return sceneries;
}

void AddStars(Engine& engine, Transform& show, std::minstd_rand& random, int count, float z) {
    for (int i = 0; i < count; ++i) {
        const float size = Uniform(random, 0.004f, 0.011f);
        // The depth varies by 0.03 either way, so stars set at 0.45 lie between 0.42 and 0.48 and
        // not on one flat sheet.
        LookPart(engine, show, Looks().sphere, Looks().star,
                 {Uniform(random, -0.5f, 0.5f), Uniform(random, -0.5f, 0.5f), z + Uniform(random, -0.03f, 0.03f)},
                 glm::vec3(size));
    }
}

void AddRain(Engine& engine, Transform& show) {
    GameObject* rain = engine.CreateObject("Rain", &show);
    rain->transform().SetLocalPosition({0, 0, 0.1f});
    auto* particles = rain->AddComponent<ParticleSystem>();
    particles->sharedMaterial = Looks().rain;
    // At 60 drops a second, each living at most 3 seconds, about 180 exist at once, which stays
    // under the cap of 240.
    particles->emissionRate = 60;
    particles->maxParticles = 240;
    particles->startLifetime = {2, 3};
    particles->startSpeed = {0, 1};
    particles->startSize = {0.4f, 0.8f};
    particles->shapeRadius = 80;
    particles->gravityModifier = -3;  // away from the camera, down past the bird
    particles->startColor = {0.8f, 0.86f, 1, 0.6f};
}

GameObject* BuildScenery(Engine& engine, const Scenery& scenery) {
    std::minstd_rand& random = LookRandom();
    GameObject* root = engine.CreateObject("scenery");
    root->SetLayer(PhysicsLayers::cell);
    root->AddComponent<SpawnCube>()->IsLandSceneView = true;
    root->AddComponent<BoxCollider>()->isTrigger = true;
    GameObject* showObject = engine.CreateObject("OutShow", &root->transform());
    showObject->AddComponent<OutShow>();
    Transform& show = showObject->transform();
    for (const Puffs& p : scenery.puffs) {
        for (int i = 0; i < p.count; ++i) {
            const float size = Uniform(random, p.sizeLow, p.sizeHigh);
            // A puff 0.2 wide with `flat` 0.4 is scaled to 0.08 in height; its other side is 0.7
            // to 1 times the width, so puffs are not all round.
            CloudPuff(engine, show, random, Looks().*p.material,
                      {Uniform(random, -0.4f, 0.4f), Uniform(random, -0.4f, 0.4f), Uniform(random, p.zLow, p.zHigh)},
                      {size, size * Uniform(random, 0.7f, 1.0f), size * p.flat});
        }
    }
    switch (scenery.extra) {
        // The quad lies on the cell's far face and is scaled 2% over, so that neighbouring grounds
        // overlap instead of leaving a seam.
        case Extra::Ground: LookPart(engine, show, Looks().quad, Looks().land, {0, 0, 0.5f}, glm::vec3(1.02f)); break;
        case Extra::Stars: AddStars(engine, show, random, scenery.extraCount, scenery.extraZ); break;
        case Extra::Rain: AddRain(engine, show); break;
        case Extra::Round:
            for (int i = 0; i < scenery.extraCount; ++i) {
                // Dividing by the count, and not by one less, keeps the last puff off the first:
                // 10 puffs stand 36 degrees apart, from 0 to 324.
                const float a = glm::two_pi<float>() * float(i) / float(scenery.extraCount);
                const float size = Uniform(random, 0.12f, 0.18f);
                CloudPuff(engine, show, random, Looks().cloudCore,
                          {0.3f * std::cos(a), 0.3f * std::sin(a), scenery.extraZ}, {size, size, size * 0.45f});
            }
            break;
        case Extra::None: break;
    }
    return root;
}

}  // namespace

void RegisterSceneryTemplates(Resources& resources) {
    // Iterate by reference: the lambda captures the row itself, and a copy made for the loop would
    // be gone by the time a cell is built.
    for (const Scenery& scenery : Sceneries()) {
        resources.Register(std::string(LandEnumPrefabPath::Get(scenery.kind)),
                           [&scenery](Engine& engine) { return BuildScenery(engine, scenery); });
    }
}

}  // namespace qv
