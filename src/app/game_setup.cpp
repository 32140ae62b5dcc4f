#include "app/game_setup.hpp"

#include "app/ads_dump.hpp"
#include "app/danger_dump.hpp"
#include "app/difficulty_dump.hpp"
#include "app/flows_dump.hpp"
#include "app/frame_dump.hpp"
#include "app/galaxy_dump.hpp"
#include "app/friends_debug_events.hpp"
#include "app/friends_dump.hpp"
#include "app/goals_dump.hpp"
#include "app/mode_launcher.hpp"
#include "app/progress_report.hpp"
#include "app/run_report.hpp"
#include "app/sky_dump.hpp"
#include "app/state_dump.hpp"
#include "app/story_dump.hpp"
#include "content/content.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/random_seed.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/ads/offer_buttons.hpp"
#include "game/creatures/ghost_explosion_controller.hpp"
#include "game/creatures/ghost_sprite_controller.hpp"
#include "game/flight/bird_state.hpp"
#include "game/frame/background_init.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/scene_const.hpp"
#include "game/modes/autopilot/attract_mode.hpp"
#include "game/modes/autopilot/auto_pilot.hpp"
#include "game/profile/user_setting_manager.hpp"
#include "game/sky/math_util4_day_weather.hpp"
#include "game/sky/sky_debug_pick.hpp"
#include "game/ui/game_center_manager.hpp"
#include "game/world/cells_state.hpp"
#include "game/world/spawn_level_controller.hpp"
#include "platform/service/desktop_media_scanner.hpp"
#include "platform/service/local_rewarded_video.hpp"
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
        gameService = {};  // each run signs in again
        GameService::Install(&gameService);
        static DesktopMediaScanner mediaScanner;
        MediaScanner::Install(&mediaScanner);
        // The local advertising service lives with the engine; headless, nobody presses the
        // video's close.
        if (!engine.GetSystem<LocalRewardedVideoFrames>()) {
            engine.AddSystem<LocalRewardedVideoFrames>(engine, options.ads, options.headless);
        }
        AudioSystem::Of(engine);
        RegisterContent(engine);
        // With a seed the sky's choices repeat too; without one they follow the local time.
        if (options.seed) MathUtil4DayWeather::Seed(SeedFor("day weather"));
        engine.LoadSceneNow(SceneConst::load);
        // The loading scene's managers have read the settings: a language chosen on the command
        // line is stored as the settings' language toggle would store it.
        if (options.lang) {
            UserSettingManager& settings = UserSettingManager::Instance();
            settings.langSelect = *options.lang;
            settings.SaveData();
        }
        if (options.ads == LocalRewardedVideo::Mode::NoAds) BackGroundInit::Instance().NoAds = true;
        // The leaderboards are not even attempted unless asked for.
        GameCenterManager::platformHasService = options.gameService;
        if (options.gameService) BackGroundInit::Instance().android_or_ios = false;
        // The pilot flies for --autopilot, and for the main menu's demo flight when it sits idle.
        GameObject* pilot = engine.CreateObject("AutoPilot");
        engine.DontDestroyOnLoad(pilot);
        pilot->AddComponent<AutoPilot>();
        pilot->AddComponent<AttractMode>();
        if (options.autopilot) pilot->GetComponent<AutoPilot>()->Engage();
        if (options.skyHour || options.clouds || options.weather) {
            GameObject* pick = engine.CreateObject("SkyDebugPick");
            engine.DontDestroyOnLoad(pick);
            auto* sky = pick->AddComponent<SkyDebugPick>();
            sky->hour = options.skyHour;
            sky->clouds = options.clouds;
            sky->weather = options.weather;
        }
        if (options.mode) engine.AddSystem<ModeLauncher>(engine, *options.mode);
        RunFigures::distance = [] { return double(GameUtil::GetDistance()); };
        StateDump::AddSection("difficulty", DifficultyDump);
        StateDump::AddSection("ads", AdsDump);
        StateDump::AddSection("leaderboards", [] {
            return nlohmann::json{{"signedIn", gameService.IsAuthenticated()},
                                  {"best_distance", gameService.Board("best_distance")},
                                  {"most_galaxies", gameService.Board("most_galaxies")}};
        });
        // Wisps draw their strength at the run's difficulty level.
        GhostSpriteController::levelSource = SpawnLevelController::GetLevel;
        // Bursting wisps drop more while the crystal ball is on.
        GhostExplosionController::highGemRateActive = [] { return HighGemRateBtn::_active_ball; };
        StateDump::AddSection("danger", DangerDump);
        StateDump::AddSection("cells", CellsState);
        StateDump::AddSection("bird", BirdStateJson);
        StateDump::AddSection("galaxy", GalaxyDump);
        RegisterGalaxyDebugEvents();
        StateDump::AddSection("sky", SkyDump);
        StateDump::AddSection("pylons", PylonsDump);
        StateDump::AddSection("companions", CompanionsDump);
        StateDump::AddSection("spirits", SpiritsDump);
        RegisterFriendsDebugEvents();
        RegisterSkyDebugEvents();
        StateDump::AddSection("flows", FlowsDump);
        RegisterFlowDebugEvents();
        StateDump::AddSection("story", StoryDump);
        AddFrameDumpSections();
        ReportProgress();
        AddGoalsDumpSections();
    };
}

}  // namespace qv
