#include "content/world/world_layers.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/render/render_scene.hpp"
#include "game/frame/scene_const.hpp"
#include "game/world/spawn_cube_managers.hpp"

namespace qv {

namespace {

constexpr glm::vec4 kDaySky{0.45f, 0.64f, 0.9f, 1};

struct Shape {
    int cubeSize;
    int rows;     // kept north and south of the bird
    int columns;  // kept east and west
    int startArea;
};

template <class M>
M* Layer(Engine& engine, Transform* parent, std::string name, Shape shape) {
    GameObject* o = engine.CreateObject(std::move(name), parent);
    auto* m = o->AddComponent<M>();
    m->CubeSize = shape.cubeSize;
    m->spawnCubeSizeRadius = shape.rows;
    m->XAxis_spawnCubeSizeRadius = shape.columns;
    m->init_null_size = shape.startArea;
    return m;
}

SpawnCubeManager* Ambient(Engine& engine, std::string name, SpawnCubeEnum kind, Shape shape) {
    auto* m = Layer<SpawnCubeManager>(engine, nullptr, std::move(name), shape);
    m->_spawnCubeEnum = kind;
    return m;
}

SpawnLandManager* Scenery(Engine& engine, Transform* parent, std::string name, LandEnum kind, Shape shape) {
    auto* m = Layer<SpawnLandManager>(engine, parent, std::move(name), shape);
    m->SpawnCube = kind;
    return m;
}

// The near block of 50-unit cells round the bird, its start area two cells wide.
constexpr Shape kNear{50, 2, 1, 2};
// Large cells reaching 1500 ahead: far enough for gem rings and cages.
constexpr Shape kEvents{500, 3, 1, 1};
constexpr Shape kFarScenery{400, 2, 1, 0};
constexpr Shape kNearScenery{200, 2, 1, 0};

}  // namespace

void BuildWorldLayers(Engine& engine, int sceneIndex) {
    switch (sceneIndex) {
        case SceneConst::main:
            Ambient(engine, "MenuSky", SpawnCubeEnum::CloudySkyAmbient, {50, 2, 1, 0});
            Scenery(engine, nullptr, "FarClouds", LandEnum::CloudFarThick, kFarScenery);
            break;
        case SceneConst::voyage:
        case SceneConst::guard:
            Layer<SpawnCubeGenManager>(engine, nullptr, "SpawnCubeGenManager", kNear);
            Ambient(engine, "EventsManager", SpawnCubeEnum::NormalAmbient, kEvents);
            Scenery(engine, nullptr, "NearClouds", LandEnum::CloudNearThin, kNearScenery);
            Scenery(engine, nullptr, "FarClouds", LandEnum::CloudFarThick, kFarScenery);
            break;
        case SceneConst::flow: {
            // Flow's world sits under one object, which the return to the menu cleans.
            Transform* world = &engine.CreateObject("ZenWorldGenerator")->transform();
            Layer<SpawnCubeGenManager4Zen>(engine, world, "SpawnCubeGenManager4Zen", kNear);
            Layer<FlowPosSpawnCubeManager>(engine, world, "FlowPosSpawnCubeManager", {50, 4, 0, 0});
            Scenery(engine, world, "FlyClouds", LandEnum::FlyCloud, kNearScenery);
            Scenery(engine, world, "FarClouds", LandEnum::CloudFarThin, kFarScenery);
            break;
        }
        case SceneConst::Galaxy:
            Ambient(engine, "GalaxySky", SpawnCubeEnum::OnlyCloud, {50, 2, 1, 1});
            Scenery(engine, nullptr, "Stars", LandEnum::StarrySky, kFarScenery);
            Scenery(engine, nullptr, "FarStars", LandEnum::StarrySkyFar, {800, 1, 1, 0});
            break;
        case SceneConst::Story1:
            // The story's own roads are its cells; round it, the stars of its night.
            Scenery(engine, nullptr, "Stars", LandEnum::StarrySky, kFarScenery);
            break;
        default: break;
    }
}

void BuildSkyStandIn(Engine& engine, const SkyStandIn& sky) {
    RenderScene* render = RenderScene::Of(engine);
    // While a scene is built its components are not enabled yet: look for them, not for the
    // render scene's lists.
    if (!render || engine.FindObjectOfType<Light>(true)) return;
    GameObject* sun = engine.CreateObject(std::string(sky.name));
    auto* light = sun->AddComponent<Light>();
    light->color = sky.light;
    light->intensity = sky.intensity;
    // From behind the camera and to the south-west, down onto the sky's floor (+z).
    sun->transform().LookAt({0.35f, 0.5f, 1}, {0, 1, 0});
    render->settings.fog = true;
    render->settings.fogMode = FogMode::Linear;
    render->settings.fogColor = sky.background;
    render->settings.fogStartDistance = sky.fogStart;
    render->settings.fogEndDistance = sky.fogEnd;
    render->settings.ambientLight = sky.ambient;
    render->settings.glow = {true, 0.9f, 8, 2};
    render->settings.backgroundGradient = 0.08f;
    render->settings.vignette = 0.12f;
    for (Camera* camera : engine.FindObjectsOfType<Camera>(true)) camera->backgroundColor = sky.background;
}

void BuildDaylightStandIn(Engine& engine) {
    BuildSkyStandIn(engine, {"Sun", {1, 0.95f, 0.86f, 1}, 0.85f, kDaySky, 60, 480, {0.36f, 0.4f, 0.5f, 1}});
}

}  // namespace qv
