// The whole game flown by the pilot, headless, at a fixed seed: ten minutes of Journey (a minute
// of warm-up, then nine measured), once as the sky comes, once held at Guard mode's level 10000,
// and at that level with a crowd of 150 or 300 homing wisps on top; and ten minutes of Flow.
// Figures: the simulation cost of a frame (update and physics) at the median, the 99th percentile
// and the maximum; the heap allocations per frame once warm (all frames, restarts included, and
// those of steady play alone); the peak resident memory; the live objects.
#include "allocation_counting.hpp"
#include "wisp_crowd.hpp"

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <optional>

#include <benchmark/benchmark.h>

#include "app/census.hpp"
#include "app/piloted_journey.hpp"
#include "engine/core/engine.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/scene_const.hpp"
#include "game/world/spawn_level_controller.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;
using bench::AllocationCounter;
using bench::Crowd;

constexpr double kWarmUpSeconds = 60;
constexpr int kMeasuredFrames = 9 * 60 * 30;
constexpr float kSteadyAfterDistance = 200;  // units flown in the round

// A fresh store for each run, removed after it.
struct TempDataDir {
    fs::path path;
    TempDataDir() {
        std::string pattern = (fs::temp_directory_path() / "qv_bench_XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempDataDir() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

void BM_PilotedJourney(benchmark::State& state, StartMode mode, std::optional<int> level, int crowdSize) {
    TempDataDir dir;
    PilotedJourney run({7, dir.path, level, true, mode});
    Crowd crowd(crowdSize);
    while (!run.inJourney() || run.journeySeconds() < kWarmUpSeconds) {
        run.Frame();
        crowd.TopUp();
    }
    run.ResetCosts();
    // Steady play: a round under way, not its first seconds after a restart's scene load.
    const auto steady = [&run, mode] {
        const GameManager* game = GameManager::instance();
        return run.engine().activeSceneIndex() == SceneOf(mode) && game && (game->IsPlaying() || game->IsZen()) &&
               GameUtil::GetDistance() > kSteadyAfterDistance;
    };
    long long steadyAllocations = 0, steadyFrames = 0;
    {
        AllocationCounter allocations(state);
        for (auto _ : state) {
            const bool wasSteady = steady();
            const long long before = bench::gAllocations.load();
            bench::AllocationStacks::Instance().SetRecording(wasSteady);
            run.Frame();
            crowd.TopUp();
            bench::AllocationStacks::Instance().SetRecording(false);
            if (wasSteady && steady()) {
                steadyAllocations += bench::gAllocations.load() - before;
                ++steadyFrames;
            }
        }
    }
    state.counters["allocs_per_steady_frame"] = steadyFrames ? double(steadyAllocations) / double(steadyFrames) : 0.0;
    state.counters["steady_frames"] = double(steadyFrames);
    const FrameCostHistogram& costs = run.costs();
    const Census census = Census::Take(run.engine());
    state.counters["p50_ms"] = costs.PercentileMs(0.50);
    state.counters["p99_ms"] = costs.PercentileMs(0.99);
    state.counters["max_ms"] = costs.MaxMs();
    state.counters["peak_rss_mb"] = census.peakResidentMb;
    state.counters["live_objects"] = double(census.objects);
    state.counters["level"] = double(SpawnLevelController::GetLevel());
    state.counters["rounds"] = double(run.restarts() + 1);
    state.counters["distance"] = run.distanceFlown();
}
BENCHMARK_CAPTURE(BM_PilotedJourney, journey, StartMode::Journey, std::nullopt, 0)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PilotedJourney, level_10000, StartMode::Journey, std::optional<int>(SpawnLevelController::guardLevel), 0)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);
// The stress: the saturated level (the waves stop growing long before it) and a crowd on top.
BENCHMARK_CAPTURE(BM_PilotedJourney, level_10000_crowd_150, StartMode::Journey,
                  std::optional<int>(SpawnLevelController::guardLevel), 150)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PilotedJourney, level_10000_crowd_300, StartMode::Journey,
                  std::optional<int>(SpawnLevelController::guardLevel), 300)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);
// Flow: the wind flows round the bird, ridden by the pilot.
BENCHMARK_CAPTURE(BM_PilotedJourney, flow, StartMode::Flow, std::nullopt, 0)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv

int main(int argc, char** argv) { return qv::bench::RunBenchmarks(argc, argv); }
