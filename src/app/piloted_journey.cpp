/*
 * Plays the game headless under the autopilot and measures it. The constructor sets up the
 * session; each Frame then ticks the engine once, records the cost and lets AfterFrame do the
 * bookkeeping. The journey's clock starts at the first frame that ends in the mode's scene, and
 * the loading and menu frames before it are not measured.
 */
#include "app/piloted_journey.hpp"

#include "app/game_setup.hpp"
#include "app/run_session.hpp"
#include "app/scripted_frames.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/render/render_scene.hpp"
#include "game/modes/entry_load_manager.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/scene_const.hpp"
#include "game/progress/current_play_record_manager.hpp"

namespace qv {

namespace {
constexpr glm::ivec2 kScreen{1280, 720};

Options JourneyOptions(const PilotedJourney::Settings& settings) {
    Options options;
    options.headless = true;
    options.autopilot = true;
    options.mode = settings.mode;
    options.seed = settings.seed;
    options.dataDir = settings.dataDir;
    return options;
}
}  // namespace

PilotedJourney::PilotedJourney(const Settings& settings)
    : settings_(settings), costs_(std::make_unique<FrameCostHistogram>()), rounds_(RowOf(settings.mode), std::nullopt) {
    Log::SetQuiet(true);
    const Options options = JourneyOptions(settings);
    session_ = std::make_unique<RunSession>(options);
    GameSetUpFor(options, input_)(session_->engine());
    // Emptied before the first Frame, so that no tick run from here finds anything left to warm.
    if (EntryLoadManager* loader = EntryLoadManager::Instance(); loader && !settings.warmPools) loader->warmSet = {};
    input_.SetScreenSize(kScreen);
    if (RenderScene* scene = RenderScene::Of(session_->engine())) scene->SetScreenSize(kScreen.x, kScreen.y);
    frames_ = std::make_unique<HeadlessFrameSource>(session_->engine(), input_);
}

PilotedJourney::~PilotedJourney() = default;

Engine& PilotedJourney::engine() { return session_->engine(); }

bool PilotedJourney::inJourney() const { return journeyStart_.has_value(); }

double PilotedJourney::journeySeconds() const {
    return journeyStart_ ? session_->engine().time().time - *journeyStart_ : 0;
}

void PilotedJourney::ResetCosts() { costs_ = std::make_unique<FrameCostHistogram>(); }

void PilotedJourney::Frame() {
    Engine& engine = session_->engine();
    engine.Tick(*frames_->NextFrame());
    // Comes before AfterFrame, so the frame that starts the journey is itself not counted.
    if (journeyStart_) costs_->Add(engine.lastSimulationSeconds());
    AfterFrame();
}

// The seconds count from the journey's start and not from this call: Play(10) followed by Play(30)
// adds about 20 seconds.
void PilotedJourney::Play(double seconds) {
    while (!journeyStart_ || journeySeconds() < seconds) Frame();
}

void PilotedJourney::AfterFrame() {
    Engine& engine = session_->engine();
    if (engine.activeSceneIndex() != SceneOf(settings_.mode)) return;
    if (!journeyStart_) journeyStart_ = engine.time().time;
    GameManager* game = GameManager::instance();
    if (!game) return;
    if (settings_.level) {
        // The round's bought levels are what the level adds to the distance's own.
        CurrentPlayRecordManager& round = CurrentPlayRecordManager::Instance();
        // Worked out again each frame, because the distance's level changes in flight: for level 7
        // at distance level 3 this is 4, and at distance level 5 it is 2.
        round._addLevel = *settings_.level - GameUtil::GetDistanceLevel();
    }
    // Read before FrameDone and only during play, so the last distance flown is still held when
    // the round count moves on.
    if (game->IsPlaying() || game->IsZen()) roundDistance_ = GameUtil::GetDistance();
    const int rounds = rounds_.rounds();
    rounds_.FrameDone(engine);
    // The count's first step, from 0, adds nothing; each later rise banks the distance held and
    // starts again from 0.
    if (rounds > 0 && rounds_.rounds() > rounds) {
        distanceFlown_ += roundDistance_;
        roundDistance_ = 0;
    }
}

}  // namespace qv
