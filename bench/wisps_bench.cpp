// Wisp figures: the cost of a frame while a swarm of wisps chases a target round the sky, their
// sensing spheres overlapping one another, and the heap allocations of such frames.
#include "allocation_counting.hpp"

#include <cmath>

#include <benchmark/benchmark.h>

#include "content/content.hpp"
#include "content/physics_layers.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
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
constexpr std::string_view kKinds[] = {PrefabPath::ghost0, PrefabPath::ghost1, PrefabPath::ghost2, PrefabPath::ghost3,
                                       PrefabPath::ghost4, PrefabPath::ghost5, PrefabPath::ghost6, PrefabPath::ghost7,
                                       PrefabPath::ghost8, PrefabPath::ghost9, PrefabPath::ghost10, PrefabPath::ghost11};

// N wisps of the twelve kinds, chasing a point that circles at 60 units; those that burst on one
// another are replaced at the edge of the swarm, so every frame has N wisps and a few bursts.
struct Swarm {
    Engine engine;
    GameObject* target = nullptr;
    GameObject* holder = nullptr;
    int count = 0;
    int made = 0;
    std::vector<ObjectRef> flying;

    explicit Swarm(int count) : count(count) {
        Log::SetQuiet(true);
        engine.AddSystem<PhysicsWorld>();
        RegisterContent(engine);
        SetPhysicsLayerRules(engine);  // as a scene starts
        GameObject* managers = engine.CreateObject("Managers");
        managers->AddComponent<GameManager>();
        managers->AddComponent<EventManager>();
        managers->AddComponent<ObjectPool>();
        GameUtil::ForgetCached();
        holder = engine.CreateObject("ObjectHolder");
        // Named as the bird is, which every burst asks after (it always flies in play).
        target = engine.CreateObject("Player");
        // As the loading screen warms the game's pools: each kind's share of the swarm twice over, as
        // the burst ones wait out their death before they are stored again (a crowd of 600 bursts
        // some 240 times a second).
        for (std::string_view kind : kKinds) ObjectPool::Instance().Prewarm(kind, size_t(count / 6 + 8));
        TopUp();
    }
    // The wisps made here still flying: a recycled one's handle reads null (or another's).
    int Live() {
        std::erase_if(flying, [](const ObjectRef& w) { return !w.Get() || !w.Get()->activeInHierarchy(); });
        return int(flying.size());
    }
    void TopUp() {
        for (int live = Live(); live < count; ++live, ++made) {
            const float angle = float(made) * 2.4f;
            const glm::vec3 at{150 * std::cos(angle), 150 * std::sin(angle), float(made % 7)};
            GameObject* wisp = ObjectPool::Instance().GetObj(&holder->transform(), at, kKinds[made % 12]);
            flying.emplace_back(wisp);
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
    for (int i = 0; i < 300; ++i) swarm.Tick();  // ten seconds: the pools grow to what the swarm keeps using
    const int made = swarm.made;
    {
        AllocationCounter allocations(state);
        bench::AllocationStacks::Instance().SetRecording(true);
        for (auto _ : state) swarm.Tick();
        bench::AllocationStacks::Instance().SetRecording(false);
    }
    if (auto* physics = swarm.engine.GetSystem<PhysicsWorld>()) state.counters["contact_pairs"] = double(physics->contactPairCount());
    state.counters["bursts_per_s"] = benchmark::Counter(double(swarm.made - made) / (double(state.iterations()) * kFrame));
}
BENCHMARK(BM_WispSwarmFrame)->Arg(20)->Arg(60)->Arg(150)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
}  // namespace qv

int main(int argc, char** argv) { return qv::bench::RunBenchmarks(argc, argv); }
