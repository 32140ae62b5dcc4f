#include "app/game_setup.hpp"

#include "content/content.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/frame/scene_const.hpp"

namespace qv {

GameSetUp GameSetUpFor(const Options& /*options*/, Input& input) {
    return [&input](Engine& engine) {
        if (!engine.GetSystem<PhysicsWorld>()) engine.AddSystem<PhysicsWorld>();
        if (!engine.GetSystem<TweenSystem>()) engine.AddSystem<TweenSystem>(engine);
        if (!engine.GetSystem<UiSystem>()) engine.AddSystem<UiSystem>(engine, input);
        RenderScene::Install(engine);
        AudioSystem::Of(engine);
        RegisterContent(engine);
        engine.LoadSceneNow(SceneConst::load);
    };
}

}  // namespace qv
