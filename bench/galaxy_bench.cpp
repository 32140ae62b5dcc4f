// Galaxy figures: the time to build a galaxy (all its stars, rings, riddles and links) from its
// name, over 1000 random names and for the largest of them, with the pools warm as in play after
// the first galaxy and cold as for the first one of a run.
#include "allocation_counting.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "content/galaxy/galaxy_templates.hpp"
#include "content/physics_layers.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random_seed.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/store/memory_store.hpp"
#include "engine/tween/tween_system.hpp"
#include "game/frame/event_manager.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/store_manager.hpp"
#include "game/frame/str_util.hpp"
#include "game/galaxy/galaxy_riddle_manager.hpp"
#include "game/galaxy/star_comp.hpp"
#include "game/progress/record_manager.hpp"

namespace qv {
namespace {

constexpr int kNames = 1000;

// Galaxy mode's managers, a bird and the galaxy templates.
struct GalaxyScene {
    MemoryStore store;
    Engine engine;

    GalaxyScene() {
        Log::SetQuiet(true);
        StoreManager::instance().UseStore(&store);
        engine.AddSystem<PhysicsWorld>();
        SetPhysicsLayerRules(engine);  // as a scene starts
        engine.AddSystem<TweenSystem>(engine);
        GameObject* managers = engine.CreateObject("Managers");
        managers->AddComponent<GameManager>()->SetGameState(GameState::Galaxy);
        managers->AddComponent<RecordManager>()->constellation_cnt = 9;
        managers->AddComponent<ObjectPool>();
        managers->AddComponent<EventManager>();
        engine.CreateObject("ObjectHolder");
        engine.CreateObject("Player");
        GameUtil::ForgetCached();
        RegisterGalaxyTemplates(engine.resources());
    }
    ~GalaxyScene() { StoreManager::instance().UseStore(nullptr); }

    // Milliseconds to build the galaxy of name; the galaxy is returned to its pool afterwards.
    double Build(const std::string& name, size_t* stars = nullptr) {
        GameObject* o = ObjectPool::Instance().GetObj(PrefabPath::pylonCompHolder, {0, 0, 5000});
        auto* galaxy = o->GetComponent<StarCompHolder>();
        galaxy->galaxyName = name;
        const auto start = std::chrono::steady_clock::now();
        galaxy->GenAfterName();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (stars) *stars = galaxy->stars.size();
        ObjectPool::Instance().RecycleCleanStatusAsGoRoot(o);
        engine.Tick(1.0 / 30);
        return ms;
    }
};

// The same 1000 names for every benchmark of the run.
const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int i = 0; i < kNames; ++i) n.push_back(StrUtil::GetRndGalaxyName());
        return n;
    }();
    return names;
}

double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[size_t(q * double(v.size() - 1))];
}

// One pass over 1000 names with warm pools: the distribution of build times and of star counts.
void BM_GalaxyBuild_ThousandNames(benchmark::State& state) {
    GalaxyScene scene;
    const std::vector<std::string>& names = Names();
    for (const std::string& n : names) scene.Build(n);  // every pool at its high water
    std::vector<double> ms, stars;
    for (auto _ : state) {
        ms.clear();
        stars.clear();
        for (const std::string& n : names) {
            size_t count = 0;
            ms.push_back(scene.Build(n, &count));
            stars.push_back(double(count));
        }
    }
    state.counters["build_ms_p50"] = Quantile(ms, 0.5);
    state.counters["build_ms_p90"] = Quantile(ms, 0.9);
    state.counters["build_ms_p99"] = Quantile(ms, 0.99);
    state.counters["build_ms_max"] = Quantile(ms, 1);
    state.counters["stars_p50"] = Quantile(stars, 0.5);
    state.counters["stars_max"] = Quantile(stars, 1);
    // One galaxy is built at a time, so each pool's high water is what the largest needs: the
    // loading screen's warm set takes these lines.
    std::printf("galaxy warm set (high water of instances over the 1000 names):\n");
    for (const auto& [path, peak] : ObjectPool::Instance().PeakInstanceCounts()) {
        std::printf("    {\"%s\", %zu},\n", path.c_str(), peak);
    }
}
BENCHMARK(BM_GalaxyBuild_ThousandNames)->Unit(benchmark::kMillisecond)->Iterations(1);

std::string LargestName(GalaxyScene& scene) {
    std::string largest;
    size_t most = 0;
    for (const std::string& n : Names()) {
        size_t count = 0;
        scene.Build(n, &count);
        if (count > most) most = count, largest = n;
    }
    return largest;
}

// The largest galaxy of 1000 names, built again and again from warm pools.
void BM_GalaxyBuild_LargestWarm(benchmark::State& state) {
    GalaxyScene scene;
    const std::string name = LargestName(scene);
    size_t stars = 0;
    for (auto _ : state) state.SetIterationTime(scene.Build(name, &stars) / 1000);
    state.counters["stars"] = double(stars);
}
BENCHMARK(BM_GalaxyBuild_LargestWarm)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// The largest galaxy built in a fresh scene: every object made from its template.
void BM_GalaxyBuild_LargestCold(benchmark::State& state) {
    std::string name;
    {
        GalaxyScene scout;
        name = LargestName(scout);
    }
    for (auto _ : state) {
        GalaxyScene scene;
        state.SetIterationTime(scene.Build(name) / 1000);
    }
}
BENCHMARK(BM_GalaxyBuild_LargestCold)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
    qv::SetProgramSeed(20261223);  // the same names on every run
    return qv::bench::RunBenchmarks(argc, argv);
}
