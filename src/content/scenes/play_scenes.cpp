#include "content/flight/flight_rig.hpp"
#include "content/scenes/heat_score_list.hpp"
#include "content/scenes/scene_builders.hpp"
#include "content/scenes/screen_canvas.hpp"
#include "content/skills/skill_scene_parts.hpp"
#include "content/ui/game_ui.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"
#include "game/frame/fade_in_out.hpp"
#include "game/frame/mode_state_components.hpp"
#include "game/modes/story1_manager.hpp"
#include "game/sky/amb_manager.hpp"

namespace qv {

namespace {
constexpr int kFadeSortingOrder = 1000;
}

GameObject* BuildPlaySceneBase(Engine& engine) {
    engine.CreateObject("ObjectHolder");
    // The bird ("Player"), the camera rig ("CameraHolder") and the touch controls.
    BuildFlightRig(engine);
    BuildSkillSlots(engine);
    BuildGameUi(engine);
    // The fade covers everything, the interface included.
    GameObject* fade = CreateScreenImage(engine, "FadeInOut", CreateScreenCanvas(engine, "FadeCanvas", kFadeSortingOrder));
    fade->GetComponent<Image>()->color = FadeInOut::black;
    fade->AddComponent<FadeInOut>();
    return engine.CreateObject("SceneState");
}

void BuildMainMenuScene(Engine& engine) { BuildPlaySceneBase(engine)->AddComponent<GameMainEntryStateManager>(); }

void BuildJourneyScene(Engine& engine) {
    GameObject* state = BuildPlaySceneBase(engine);
    state->AddComponent<GamePlayStateManager>();
    BuildEnemyWaves(engine);
    BuildScoreCanvas(engine);
    // The first-flight tutorial takes over when the interface switches it on.
    state->AddComponent<FreshManTutorialStateManager>()->SetEnabled(false);
}

void BuildFlowScene(Engine& engine) { BuildPlaySceneBase(engine)->AddComponent<ZenStateManager>(); }
void BuildGalaxyScene(Engine& engine) { BuildPlaySceneBase(engine)->AddComponent<GalaxyPlayStateManager>(); }
void BuildGuardScene(Engine& engine) {
    BuildPlaySceneBase(engine)->AddComponent<GuardPlayStateManager>();
    BuildEnemyWaves(engine);
}

void BuildStoryScene(Engine& engine) {
    GameObject* state = BuildPlaySceneBase(engine);
    state->AddComponent<Story1Manager>();
    state->AddComponent<AmbManager>();
}

}  // namespace qv
