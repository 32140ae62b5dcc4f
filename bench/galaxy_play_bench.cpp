// Galaxy mode in play, headless, at a fixed seed: the pilot steers while a riddle tour carries the
// bird from riddle to riddle as the teleport button does and touches the crystals that solve each
// one, until the galaxy celebrates; then the tour goes on among the solved riddles. Only frames of
// the Galaxy scene after its first seconds are measured (no loading screen, menu or galaxy build).
// Figures: the simulation cost of a frame (update and physics) at the median, the 99th percentile
// and the maximum; the render cost (the null renderer's draw lists) and the two together; the
// heap allocations per steady frame.
#include "allocation_counting.hpp"

#include <stdlib.h>

#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "app/frame_cost.hpp"
#include "app/piloted_journey.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/store/sqlite_store.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/scene_const.hpp"
#include "game/frame/store_key.hpp"
#include "game/galaxy/galaxy_riddle_manager.hpp"
#include "game/galaxy/galaxy_world_gen.hpp"
#include "game/galaxy/riddle_cube.hpp"
#include "game/galaxy/riddle_holder.hpp"
#include "platform/paths.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr double kSettleSeconds = 5;     // the galaxy built and the first teleport done
constexpr int kMeasuredFrames = 150 * 30;  // the tour, the celebration and a second constellation show
constexpr double kTouchEvery = 0.4;      // s between two touches of a riddle's crystals
constexpr double kStayAfterSolve = 4;    // s at a solved riddle: its crystals gather, its pylon rises

// A fresh store for each run, removed after it, holding one galaxy met and not solved (six riddles
// of three kinds) so that it is the one shown.
struct GalaxyDataDir {
    fs::path path;
    explicit GalaxyDataDir(const char* galaxy) {
        std::string pattern = (fs::temp_directory_path() / "qv_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        path = pattern;
        if (!EnsureDataDir(path)) return;
        if (std::unique_ptr<SqliteStore> store = SqliteStore::Open(StoreFile(path))) {
            store->SetString(StoreKey::meet_constellation_name_list, nlohmann::json::array({galaxy}).dump());
            store->SetInt(StoreKey::constellation_cnt, 9);
            store->Save();
        }
    }
    ~GalaxyDataDir() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

// Visits the riddles one after another: the bird carried to an unsolved one, its scrambling
// crystals touched one by one (as taps on them), a pause while it is solved, then the next.
class RiddleTour {
public:
    void Step(double now) {
        const GalaxyWorldGen* world = GalaxyWorldGen::Instance();
        GalaxyRiddleManager* riddles = world ? world->CurrentRiddles() : nullptr;
        if (!riddles || now < nextAt_) return;
        RiddleHolder* at = visiting_.Get();
        if (at && touched_ < at->scramblePresses.size()) {
            Touch(*at, at->scramblePresses[touched_++]);
            nextAt_ = now + (touched_ == at->scramblePresses.size() ? kStayAfterSolve : kTouchEvery);
            return;
        }
        if (riddles->ToRndRiddleInner()) ++visits_;
        visiting_ = Nearest(*riddles);  // where the teleport set the bird down
        touched_ = 0;
        nextAt_ = now + (visiting_.Get() ? kTouchEvery : kStayAfterSolve);
    }
    int visits() const { return visits_; }

private:
    static void Touch(RiddleHolder& riddle, int crystal) {
        RiddleCube* cube = riddle.Cube(crystal);
        Transform* area = cube ? cube->transform().Find("RiddleTouchArea") : nullptr;
        if (auto* touch = area ? area->gameObject().GetComponent<RiddleTouch>() : nullptr) touch->OnTouch();
    }
    static RiddleHolder* Nearest(const GalaxyRiddleManager& riddles) {
        RiddleHolder* nearest = nullptr;
        float best = 0;
        const glm::vec3 bird = GameUtil::GetPlayerPos();
        for (RiddleHolder* r : riddles.Riddles()) {
            const float d = glm::distance(glm::vec2(r->transform().position()), glm::vec2(bird));
            if (!nearest || d < best) nearest = r, best = d;
        }
        return nearest && !nearest->complete ? nearest : nullptr;
    }

    Ref<RiddleHolder> visiting_;
    size_t touched_ = 0;
    double nextAt_ = 0;
    int visits_ = 0;
};

// One measured frame; apart, so that a profiler can count only these
// (valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*').
[[gnu::noinline]] void MeasuredFrame(PilotedJourney& run, RiddleTour& tour) {
    tour.Step(run.engine().time().time);
    run.Frame();
}

void BM_GalaxyPlay(benchmark::State& state, const char* galaxy) {
    GalaxyDataDir dir(galaxy);
    PilotedJourney run({7, dir.path, std::nullopt, true, StartMode::Galaxy});
    RiddleTour tour;
    const auto inGalaxy = [&run] {
        const GameManager* game = GameManager::instance();
        return run.engine().activeSceneIndex() == SceneConst::Galaxy && game && game->IsGalaxy();
    };
    while (!run.inJourney() || run.journeySeconds() < kSettleSeconds) run.Frame();
    run.ResetCosts();
    FrameCostHistogram render, whole;
    long long steadyAllocations = 0, steadyFrames = 0;
    {
        bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            const bool wasSteady = inGalaxy();
            const long long before = bench::gAllocations.load();
            bench::AllocationStacks::Instance().SetRecording(wasSteady);
            MeasuredFrame(run, tour);
            bench::AllocationStacks::Instance().SetRecording(false);
            render.Add(run.engine().lastRenderSeconds());
            whole.Add(run.engine().lastSimulationSeconds() + run.engine().lastRenderSeconds());
            if (wasSteady && inGalaxy()) {
                steadyAllocations += bench::gAllocations.load() - before;
                ++steadyFrames;
            }
        }
    }
    const GalaxyRiddleManager* riddles = GalaxyWorldGen::Instance() ? GalaxyWorldGen::Instance()->CurrentRiddles() : nullptr;
    int solved = 0, count = 0;
    if (riddles) {
        for (const RiddleHolder* r : riddles->Riddles()) ++count, solved += r->complete ? 1 : 0;
    }
    const FrameCostHistogram& costs = run.costs();
    state.counters["p50_ms"] = costs.PercentileMs(0.50);
    state.counters["p99_ms"] = costs.PercentileMs(0.99);
    state.counters["max_ms"] = costs.MaxMs();
    state.counters["render_p50_ms"] = render.PercentileMs(0.50);
    state.counters["render_p99_ms"] = render.PercentileMs(0.99);
    state.counters["whole_p99_ms"] = whole.PercentileMs(0.99);
    state.counters["allocs_per_steady_frame"] = steadyFrames ? double(steadyAllocations) / double(steadyFrames) : 0.0;
    state.counters["steady_frames"] = double(steadyFrames);
    state.counters["riddles"] = double(count);
    state.counters["solved"] = double(solved);
    state.counters["visits"] = double(tour.visits());
}
BENCHMARK_CAPTURE(BM_GalaxyPlay, brkzt, "BRKZT")->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv

int main(int argc, char** argv) { return qv::bench::RunBenchmarks(argc, argv); }
