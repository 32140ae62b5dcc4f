#include <string_view>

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
#include "game/flight/camera_view_controller.hpp"
#include "game/frame/fade_in_out.hpp"
#include "game/modes/mode_state_components.hpp"
#include "game/frame/mode_table.hpp"
#include "game/galaxy/galaxy_world_gen.hpp"
#include "game/sky/amb_manager.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/world/sprite_spawner.hpp"

namespace qv {

namespace {
constexpr int kFadeSortingOrder = 1000;
// Galaxy's top-down view stands high enough to hold a whole riddle (up to 90 across) on screen.
constexpr float kRiddleViewHeight = -100;
}

GameObject* BuildPlaySceneBase(Engine& engine) {
    // Most of what play spawns hangs under the holder: room for a busy sky's worth (the warm
    // pools' coins, boosts, effects and sounds) now, not as it fills in play.
    engine.CreateObject("ObjectHolder")->transform().ReserveChildren(1024);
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

namespace {

// What a mode's scene holds besides its state component, by the mode's command-line name; a mode
// with nothing more has no row.
void JourneyParts(Engine& engine, GameObject& state) {
    BuildFlowGuides(engine, false);
    BuildEnemyWaves(engine);
    BuildScoreCanvas(engine);
    // The first-flight tutorial, on when the interface switches it on.
    state.AddComponent<FreshManTutorialStateManager>()->SetEnabled(false);
}
void GuardParts(Engine& engine, GameObject&) {
    BuildFlowGuides(engine, false);
    BuildEnemyWaves(engine);
    // Guard's level never changes, so the level adds one kind only: the rest come preloaded.
    if (GameObject* waves = engine.FindIncludingInactive("EnemySpawner")) {
        waves->GetComponent<SpriteSpawner>()->Prefabs = {
            std::string(PrefabPath::ghost1), std::string(PrefabPath::ghost2), std::string(PrefabPath::ghost3),
            std::string(PrefabPath::ghost4), std::string(PrefabPath::ghost5), std::string(PrefabPath::ghost6),
            std::string(PrefabPath::ghost7), std::string(PrefabPath::ghost8), std::string(PrefabPath::ghost10)};
    }
}
void GalaxyParts(Engine& engine, GameObject&) {
    BuildFlowGuides(engine, false);
    if (auto* view = engine.FindObjectOfType<CameraViewController>(true)) view->riddleStatePos = {0, 0, kRiddleViewHeight};
    GameObject* world = engine.CreateObject("GalaxyWorldGen");
    world->AddComponent<GalaxyWorldGen>();
}
// Flow's guide sends the flows back towards the central line.
void FlowParts(Engine& engine, GameObject&) { BuildFlowGuides(engine, true); }
// The story's roads, pylons and gate, and its sky: the stars only, the clock held at midnight.
void StoryParts(Engine& engine, GameObject& state) {
    BuildStoryScene(engine, state);
    state.AddComponent<AmbManager>();
}

struct ModeSceneParts {
    std::string_view mode;
    void (*build)(Engine& engine, GameObject& sceneState);
};
constexpr ModeSceneParts kModeSceneParts[] = {
    {"journey", JourneyParts}, {"flow", FlowParts},   {"guard", GuardParts},
    {"galaxy", GalaxyParts},   {"story", StoryParts}};

}  // namespace

void BuildModeScene(Engine& engine, const ModeRow& mode) {
    GameObject* state = BuildPlaySceneBase(engine);
    mode.addStateComponent(*state);
    for (const ModeSceneParts& parts : kModeSceneParts) {
        if (parts.mode == mode.name) parts.build(engine, *state);
    }
}

}  // namespace qv
