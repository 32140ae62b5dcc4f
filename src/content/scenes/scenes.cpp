#include "content/scenes/scenes.hpp"

#include "content/scenes/scene_builders.hpp"
#include "content/sky/sky_content.hpp"
#include "content/world/world_layers.hpp"
#include "engine/core/engine.hpp"
#include "game/frame/scene_const.hpp"

namespace qv {

namespace {

// A play scene: its own objects, then the sky round the bird.
SceneBuilder WithSky(void (*build)(Engine&), int buildIndex) {
    return [build, buildIndex](Engine& engine) {
        build(engine);
        BuildDaylightStandIn(engine);
        BuildWorldLayers(engine, buildIndex);
    };
}

}  // namespace

void RegisterScenes(Engine& engine) {
    // The sky the loading scene builds, for every scene after it.
    RegisterSkyTemplates(engine.resources());
    engine.RegisterScene(SceneConst::load, "Load", BuildLoadingScene);
    engine.RegisterScene(SceneConst::main, "Main", WithSky(BuildMainMenuScene, SceneConst::main));
    engine.RegisterScene(SceneConst::voyage, "Voyage", WithSky(BuildJourneyScene, SceneConst::voyage));
    engine.RegisterScene(SceneConst::flow, "Flow", WithSky(BuildFlowScene, SceneConst::flow));
    engine.RegisterScene(SceneConst::Galaxy, "Galaxy", WithSky(BuildGalaxyScene, SceneConst::Galaxy));
    engine.RegisterScene(SceneConst::guard, "Guard", WithSky(BuildGuardScene, SceneConst::guard));
    engine.RegisterScene(SceneConst::Story1, "Story1", WithSky(BuildStoryScene, SceneConst::Story1));
}

}  // namespace qv
