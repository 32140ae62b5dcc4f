#include "content/scenes/scenes.hpp"

#include "content/scenes/scene_builders.hpp"
#include "engine/core/engine.hpp"
#include "game/frame/scene_const.hpp"

namespace qv {

void RegisterScenes(Engine& engine) {
    engine.RegisterScene(SceneConst::load, "Load", BuildLoadingScene);
    engine.RegisterScene(SceneConst::main, "Main", BuildMainMenuScene);
    engine.RegisterScene(SceneConst::voyage, "Voyage", BuildJourneyScene);
    engine.RegisterScene(SceneConst::flow, "Flow", BuildFlowScene);
    engine.RegisterScene(SceneConst::Galaxy, "Galaxy", BuildGalaxyScene);
    engine.RegisterScene(SceneConst::guard, "Guard", BuildGuardScene);
    engine.RegisterScene(SceneConst::Story1, "Story1", BuildStoryScene);
}

}  // namespace qv
