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
#include "game/frame/prefab_path.hpp"
#include "game/modes/story1_manager.hpp"
#include "game/world/sprite_spawner.hpp"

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
    // Guard's level never changes, so the level adds one kind only: the rest come preloaded.
    if (GameObject* waves = engine.FindIncludingInactive("EnemySpawner")) {
        waves->GetComponent<SpriteSpawner>()->Prefabs = {
            std::string(PrefabPath::ghost1), std::string(PrefabPath::ghost2), std::string(PrefabPath::ghost3),
            std::string(PrefabPath::ghost4), std::string(PrefabPath::ghost5), std::string(PrefabPath::ghost6),
            std::string(PrefabPath::ghost7), std::string(PrefabPath::ghost8), std::string(PrefabPath::ghost10)};
    }
}

void BuildStoryScene(Engine& engine) { BuildPlaySceneBase(engine)->AddComponent<Story1Manager>(); }

}  // namespace qv
