#include "content/flight/flight_rig.hpp"
#include "content/scenes/heat_score_list.hpp"
#include "content/world/flow_templates.hpp"
#include "content/scenes/scene_builders.hpp"
#include "content/scenes/screen_canvas.hpp"
#include "content/scenes/story_scene.hpp"
#include "content/skills/skill_scene_parts.hpp"
#include "content/ui/game_ui.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"
#include "game/frame/fade_in_out.hpp"
#include "game/modes/mode_state_components.hpp"
#include "game/frame/mode_table.hpp"
#include "game/frame/scene_const.hpp"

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

void BuildModeScene(Engine& engine, const ModeRow& mode) {
    GameObject* state = BuildPlaySceneBase(engine);
    mode.addStateComponent(*state);
    if (mode.scene == SceneConst::Story1) BuildStoryScene(engine, *state);
    else BuildFlowGuides(engine, mode.scene == SceneConst::flow);
    // What a mode's scene holds besides its state: the waves of wisps where they attack, and
    // Journey's score board and first-flight tutorial (on when the interface switches it on).
    const bool journey = mode.scene == SceneConst::voyage;
    if (journey || mode.scene == SceneConst::guard) BuildEnemyWaves(engine);
    if (!journey) return;
    BuildScoreCanvas(engine);
    state->AddComponent<FreshManTutorialStateManager>()->SetEnabled(false);
}

}  // namespace qv
