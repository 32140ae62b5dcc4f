#include "content/scenes/scenes.hpp"

#include <string>

#include "content/physics_layers.hpp"
#include "content/scenes/scene_builders.hpp"
#include "content/sky/sky_content.hpp"
#include "content/world/world_layers.hpp"

#include "engine/core/engine.hpp"
#include "game/frame/mode_table.hpp"
#include "game/frame/scene_const.hpp"

namespace qv {

namespace {

// Every scene starts from the layer rules, before anything of it is placed.
template <class Build>
SceneBuilder WithLayerRules(Build build) {
    return [build](Engine& engine) {
        SetPhysicsLayerRules(engine);
        build(engine);
    };
}

// A play scene: its own objects, then the sky round the bird.
template <class Build>
SceneBuilder WithSky(Build build, int buildIndex) {
    return WithLayerRules([build, buildIndex](Engine& engine) {
        build(engine);
        BuildDaylightStandIn(engine);
        BuildWorldLayers(engine, buildIndex);
    });
}

}  // namespace

void RegisterScenes(Engine& engine) {
    // The sky the loading scene builds, for every scene after it.
    RegisterSkyTemplates(engine.resources());
    engine.RegisterScene(SceneConst::load, "Load", WithLayerRules(BuildLoadingScene));
    engine.RegisterScene(SceneConst::main, "Main", WithSky(BuildMainMenuScene, SceneConst::main));
    for (const ModeRow& mode : ModeRows()) {
        engine.RegisterScene(mode.scene, std::string(mode.sceneName),
                             WithSky([&mode](Engine& e) { BuildModeScene(e, mode); }, mode.scene));
    }
}

}  // namespace qv
