#include "content/creatures/pickup_effects.hpp"
#include "content/scenes/scene_builders.hpp"
#include "content/ui/bird_portrait.hpp"
#include "content/scenes/screen_canvas.hpp"
#include "content/sky/sky_content.hpp"
#include "content/sound/sound_players.hpp"
#include "content/templates/frame_templates.hpp"
#include "content/templates/pool_warm_set.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"
#include "game/ui/game_center_manager.hpp"
#include "game/ui/take_picture_manager.hpp"
#include "game/creatures/collect_wave_sounds.hpp"
#include "game/creatures/small_bird_gen_manager.hpp"
#include "game/frame/background_init.hpp"
#include "game/frame/dont_destroy_on_load.hpp"
#include "game/frame/entry_canvas.hpp"
#include "game/modes/entry_load_manager.hpp"
#include "game/frame/event_manager.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/load_ring_show.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/pause_manager.hpp"
#include "game/frame/time_manager.hpp"
#include "game/galaxy/galaxy_manager.hpp"
#include "game/world/game_world_manager.hpp"
#include "game/progress/coin_manager.hpp"
#include "game/progress/current_play_record_tracker.hpp"
#include "game/progress/game_score_manager.hpp"
#include "game/progress/record_manager.hpp"
#include "game/progress/task_manager.hpp"
#include "game/progress/round_score_manager.hpp"
#include "game/profile/upgradable_data_provider.hpp"
#include "game/ui/consume_coin_controller.hpp"
#include "game/ui/lang_manager.hpp"
#include "game/ui/role_type_manager.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv {

namespace {
constexpr int kEntrySortingOrder = 1000;
}

void BuildLoadingScene(Engine& engine) {
    // The holder goes first on its object: a second holder is torn down before any manager on it
    // wakes. The managers then wake in this order: the game state, then the stored data.
    GameObject* holder = engine.CreateObject("DontDestroyOnLoad4Data");
    holder->AddComponent<DontDestroyOnLoad4Data>();
    holder->AddComponent<GameManager>();
    holder->AddComponent<UserSettingManager>();
    holder->AddComponent<LangManager>();
    holder->AddComponent<UpgradableDataProvider>();
    holder->AddComponent<CoinManager>();
    holder->AddComponent<ConsumeCoinController>();
    holder->AddComponent<GameScoreManager>();
    holder->AddComponent<RecordManager>();
    holder->AddComponent<RoundScoreManager>();
    holder->AddComponent<CurrentPlayRecordTracker>();
    holder->AddComponent<SmallBirdGenManager>();
    BuildSkyManagers(engine, *holder);
    holder->AddComponent<BackGroundInit>();
    holder->AddComponent<TimeManager>();
    holder->AddComponent<PauseManager>();
    holder->AddComponent<ObjectPool>();
    holder->AddComponent<EventManager>();
    holder->AddComponent<TaskManager>();
    auto* roles = holder->AddComponent<RoleTypeManager>();
    roles->texture.fill(BirdPortrait());
    holder->AddComponent<GameWorldManager>();
    BuildSoundPlayers(engine, holder->transform());
    // The galaxy spawner of Journey and Flow, on an object of its own that the modes switch.
    engine.CreateObject("GalaxyManager", &holder->transform())->AddComponent<GalaxyManager>();
    holder->AddComponent<TakePictureManager>();
    holder->AddComponent<GameCenterManager>();
    GameObject* waveSound = engine.CreateObject("CollectWaveSound", &holder->transform());
    auto* waveSource = waveSound->AddComponent<AudioSource>();
    waveSource->playOnAwake = false;
    waveSource->clip = CollectWaveClip(engine);
    waveSource->group = SoundGroup(engine);
    waveSound->AddComponent<CollectWaveSoundController>();

    // The logo screen: the night sky's navy over the whole screen, the title, and the gold rings
    // dropped under it.
    GameObject* screen = CreateScreenCanvas(engine, "EntryCanvasRoot", kEntrySortingOrder);
    GameObject* canvas = CreateScreenImage(engine, "EntryCanvas", screen);
    canvas->GetComponent<Image>()->color = {0.055f, 0.10f, 0.23f, 1};
    canvas->AddComponent<EntryCanvas>();
    GameObject* title = ui_kit::Box(engine, "Title", &canvas->transform(), {0.5f, 0.5f}, {0, 260}, {820, 220});
    ui_kit::Label(engine, "Text", &title->transform(), 0, 150, ui_kit::kTextLight, "Quelvar");

    // The loading ring cycles for as long as the menu is loading: it sits beside the logo image,
    // which switches itself off at 3 s whether or not a slow device has loaded by then.
    auto* ring = CreateLoadingRing(engine, &screen->transform());
    ring->loop = true;

    GameObject* loader = engine.CreateObject("EntryLoadManager");
    auto* loadManager = loader->AddComponent<EntryLoadManager>();
    loadManager->_LoadingRingShow = ring;
    loadManager->warmSet = PoolWarmSet();
    loadManager->holdMenu = SoundsComposing;
}

}  // namespace qv
