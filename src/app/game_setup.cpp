#include "app/game_setup.hpp"

#include "app/danger_dump.hpp"
#include "app/difficulty_dump.hpp"
#include "app/flows_dump.hpp"
#include "app/frame_dump.hpp"
#include "app/mode_launcher.hpp"
#include "app/progress_report.hpp"
#include "app/run_report.hpp"
#include "app/state_dump.hpp"
#include "app/story_dump.hpp"
#include "content/content.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/creatures/ghost_sprite_controller.hpp"
#include "game/flight/bird_state.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/scene_const.hpp"
#include "game/modes/autopilot/attract_mode.hpp"
#include "game/modes/autopilot/auto_pilot.hpp"
#include "game/profile/user_setting_manager.hpp"
#include "game/world/cells_state.hpp"
#include "game/world/spawn_level_controller.hpp"
#include "platform/service/stand_in_game_service.hpp"

namespace qv {

GameSetUp GameSetUpFor(const Options& options, Input& input) {
    return [options, &input](Engine& engine) {
        if (!engine.GetSystem<PhysicsWorld>()) engine.AddSystem<PhysicsWorld>();
        if (!engine.GetSystem<TweenSystem>()) engine.AddSystem<TweenSystem>(engine);
        if (!engine.GetSystem<UiSystem>()) engine.AddSystem<UiSystem>(engine, input);
        RenderScene::Install(engine);
        // The leaderboards' stand-in lives as long as the program.
        static StandInGameService gameService;
        GameService::Install(&gameService);
        AudioSystem::Of(engine);
        RegisterContent(engine);
        engine.LoadSceneNow(SceneConst::load);
        // The loading scene's managers have read the settings: a language chosen on the command
        // line is stored as the settings' language toggle would store it.
        if (options.lang) {
            UserSettingManager& settings = UserSettingManager::Instance();
            settings.langSelect = *options.lang;
            settings.SaveData();
        }
        // The pilot flies for --autopilot, and for the main menu's demo flight when it sits idle.
        GameObject* pilot = engine.CreateObject("AutoPilot");
        engine.DontDestroyOnLoad(pilot);
        pilot->AddComponent<AutoPilot>();
        pilot->AddComponent<AttractMode>();
        if (options.autopilot) pilot->GetComponent<AutoPilot>()->Engage();
        if (options.mode) engine.AddSystem<ModeLauncher>(engine, *options.mode);
        RunFigures::distance = [] { return double(GameUtil::GetDistance()); };
        StateDump::AddSection("difficulty", DifficultyDump);
        // Wisps draw their strength at the run's difficulty level.
        GhostSpriteController::levelSource = SpawnLevelController::GetLevel;
        StateDump::AddSection("danger", DangerDump);
        StateDump::AddSection("cells", CellsState);
        StateDump::AddSection("bird", BirdStateJson);
        StateDump::AddSection("flows", FlowsDump);
        StateDump::AddSection("story", StoryDump);
        AddFrameDumpSections();
        ReportProgress();
    };
}

}  // namespace qv
