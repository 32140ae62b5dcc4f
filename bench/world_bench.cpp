// Sky figures: the cost of a Journey frame while the grid makes and returns cells round a bird at
// boost speed, and the heap allocations of such frames once the pools are warm.
#include "allocation_counting.hpp"

#include <benchmark/benchmark.h>

#include "content/physics_layers.hpp"
#include "content/world/world_layers.hpp"
#include "content/world/world_templates.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random_seed.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/scene_const.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/world/base_spawn_cube_manager.hpp"
#include "game/world/spawn_level_controller.hpp"
#include "game/world/sprite_spawner.hpp"

namespace qv {
namespace {

using bench::AllocationCounter;

constexpr double kFrame = 1.0 / 30;
constexpr float kBoostSpeed = 96;

// The Journey's sky layers and a bird with its ambience detector flying north at boost speed.
struct BoostFlight {
    Engine engine;
    GameObject* bird = nullptr;

    BoostFlight() {
        Log::SetQuiet(true);
        RndUtil(20261223);
        engine.AddSystem<PhysicsWorld>();
        SetPhysicsLayerRules(engine);  // as a scene starts
        RegisterWorldTemplates(engine.resources());
        GameObject* managers = engine.CreateObject("Managers");
        engine.DontDestroyOnLoad(managers);
        managers->AddComponent<ObjectPool>();
        GameUtil::ForgetCached();
        GameUtil::startPos = glm::vec2(0.0f);
        bird = engine.CreateObject("Player");
        auto* body = bird->AddComponent<Rigidbody>();
        body->drag = 0;
        GameObject* detector = engine.CreateObject("AmbDetector", &bird->transform());
        detector->SetTag(std::string(TagConstant::AmbDetector));
        auto* sphere = detector->AddComponent<SphereCollider>();
        sphere->isTrigger = true;
        // The compositions' wisps: an enemy spawner's list, neither of them running.
        GameObject* levels = engine.CreateObject("SpawnLevelController");
        auto* enemies = levels->AddComponent<SpriteSpawner>();
        enemies->Prefabs = {std::string(PrefabPath::ghost0), std::string(PrefabPath::ghost1),
                            std::string(PrefabPath::ghost2), std::string(PrefabPath::ghost3)};
        enemies->SetEnabled(false);
        auto* controller = levels->AddComponent<SpawnLevelController>();
        controller->EnemySpawner = enemies;
        controller->SetEnabled(false);
        BuildWorldLayers(engine, SceneConst::voyage);
        body->velocity = {0, kBoostSpeed, 0};
    }
    void Fly(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) engine.Tick(kFrame);
    }
    size_t Cells() const {
        size_t n = 0;
        for (auto* m : engine.FindObjectsOfType<BaseSpawnCubeManager>()) n += m->cubers().size();
        return n;
    }
};

void BM_SkyFrame_BoostSpeed(benchmark::State& state) {
    BoostFlight flight;
    flight.Fly(180);  // three minutes: every pool has met its busiest moment nearly
    const size_t objectsBefore = flight.engine.ObjectCount();
    const float yBefore = flight.bird->transform().position().y;
    {
        AllocationCounter allocations(state);
        for (auto _ : state) flight.engine.Tick(kFrame);
    }
    const float flown = flight.bird->transform().position().y - yBefore;
    state.counters["cells_made_per_s"] =
        benchmark::Counter(double(flown) / 50.0 * 3 / (double(state.iterations()) * kFrame));
    state.counters["live_cells"] = double(flight.Cells());
    state.counters["objects"] = double(flight.engine.ObjectCount());
    state.counters["objects_made"] = double(flight.engine.ObjectCount() - objectsBefore);
}
BENCHMARK(BM_SkyFrame_BoostSpeed)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// The bird hovering in a filled sky: the frames between cell changes.
void BM_SkyFrame_Hovering(benchmark::State& state) {
    BoostFlight flight;
    flight.Fly(60);
    flight.bird->GetComponent<Rigidbody>()->velocity = glm::vec3(0.0f);
    flight.Fly(2);
    {
        AllocationCounter allocations(state);
        for (auto _ : state) flight.engine.Tick(kFrame);
    }
    state.counters["live_cells"] = double(flight.Cells());
}
BENCHMARK(BM_SkyFrame_Hovering)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
    qv::SetProgramSeed(20261223);  // the same sky on every run
    return qv::bench::RunBenchmarks(argc, argv);
}
