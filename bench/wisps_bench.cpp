// Wisp figures: the cost of a frame while a swarm of wisps chases a target round the sky, their
// sensing spheres overlapping one another, and the heap allocations of such frames.
#include "allocation_counting.hpp"

#include <cmath>

#include <benchmark/benchmark.h>

#include "content/content.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/creatures/ghost_explosion_controller.hpp"
#include "game/creatures/ghost_sprite_controller.hpp"
#include "game/frame/event_manager.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"

namespace qv {
namespace {

using bench::AllocationCounter;

constexpr double kFrame = 1.0 / 30;

// N wisps of the twelve kinds, chasing a point that circles at 60 units; those that burst on one
// another are replaced at the edge of the swarm, so every frame has N wisps and a few bursts.
struct Swarm {
    Engine engine;
    GameObject* target = nullptr;
    GameObject* holder = nullptr;
    int count = 0;
    int made = 0;

    explicit Swarm(int count) : count(count) {
        Log::SetQuiet(true);
        engine.AddSystem<PhysicsWorld>();
        RegisterContent(engine);
        GameObject* managers = engine.CreateObject("Managers");
        managers->AddComponent<GameManager>();
        managers->AddComponent<EventManager>();
        managers->AddComponent<ObjectPool>();
        GameUtil::ForgetCached();
        holder = engine.CreateObject("ObjectHolder");
        target = engine.CreateObject("Target");
        TopUp();
    }
    int Live() const { return int(engine.FindObjectsOfType<GhostSpriteController>().size()); }
    void TopUp() {
        static constexpr std::string_view kinds[] = {PrefabPath::ghost0, PrefabPath::ghost1, PrefabPath::ghost2,
                                                     PrefabPath::ghost3, PrefabPath::ghost4, PrefabPath::ghost5,
                                                     PrefabPath::ghost6, PrefabPath::ghost7, PrefabPath::ghost8,
                                                     PrefabPath::ghost9, PrefabPath::ghost10, PrefabPath::ghost11};
        for (int live = Live(); live < count; ++live, ++made) {
            const float angle = float(made) * 2.4f;
            const glm::vec3 at{150 * std::cos(angle), 150 * std::sin(angle), float(made % 7)};
            GameObject* wisp = ObjectPool::Instance().GetObj(&holder->transform(), at, kinds[made % 12]);
            auto* ghost = wisp->GetComponent<GhostSpriteController>();
            ghost->Init();
            // No bird gathers the gems here: drops would pile up and be measured instead.
            ghost->explosion()->rate2DropP = 0;
            wisp->GetComponentInChildren<AttractMove>(true)->SetTarget(target);
        }
    }
    void Tick() {
        const double t = engine.time().time;
        target->transform().SetPosition({60 * std::cos(t), 60 * std::sin(t), 0});
        engine.Tick(kFrame);
        TopUp();
    }
};

void BM_WispSwarmFrame(benchmark::State& state) {
    Swarm swarm(int(state.range(0)));
    for (int i = 0; i < 60; ++i) swarm.Tick();
    const int made = swarm.made;
    {
        AllocationCounter allocations(state);
        for (auto _ : state) swarm.Tick();
    }
    if (auto* physics = swarm.engine.GetSystem<PhysicsWorld>()) state.counters["contact_pairs"] = double(physics->contactPairCount());
    state.counters["bursts_per_s"] = benchmark::Counter(double(swarm.made - made) / (double(state.iterations()) * kFrame));
}
BENCHMARK(BM_WispSwarmFrame)->Arg(20)->Arg(60)->Arg(150)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
}  // namespace qv

int main(int argc, char** argv) { return qv::bench::RunBenchmarks(argc, argv); }
