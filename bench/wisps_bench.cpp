// Wisp figures: the cost of a frame while a swarm of wisps chases a target round the sky, their
// sensing spheres overlapping one another, and the heap allocations of such frames. One swarm grows
// denser as it grows, and its wisps burst on one another ever more often (bursts per wisp rise with
// the crowd); the same crowd as swarms of 150 far apart keeps the density, and so shows the cost
// per wisp alone.
#include "allocation_counting.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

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

// N wisps of the twelve kinds in swarms of at most swarmSize, each chasing its own point that
// circles at 60 units round the swarm's centre (the centres far apart); those that burst on one
// another are replaced at the edge of their swarm, so every frame has N wisps and a few bursts.
struct Swarm {
    struct Group {
        GameObject* target = nullptr;
        glm::vec3 centre{0.0f};
        int count = 0;
        std::vector<ObjectRef> flying;
    };
    Engine engine;
    GameObject* holder = nullptr;
    std::vector<Group> groups;
    int made = 0;

    Swarm(int count, int swarmSize) {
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
        for (int left = count; left > 0; left -= swarmSize) {
            Group& g = groups.emplace_back();
            g.count = std::min(left, swarmSize);
            g.centre = {3000.0f * float(groups.size() - 1), 0, 0};
            // The first is named as the bird is, which every burst asks after (it always flies in play).
            g.target = engine.CreateObject(groups.size() == 1 ? "Player" : "Target");
        }
        // As the loading screen warms the game's pools: each kind's share of the swarm twice over, as
        // the burst ones wait out their death before they are stored again (a crowd of 600 bursts
        // some 240 times a second).
        for (std::string_view kind : kKinds) ObjectPool::Instance().Prewarm(kind, size_t(count / 6 + 8));
        TopUp();
    }
    void TopUp() {
        for (Group& g : groups) {
            // The wisps made here still flying: a recycled one's handle reads null (or another's).
            std::erase_if(g.flying, [](const ObjectRef& w) { return !w.Get() || !w.Get()->activeInHierarchy(); });
            for (int live = int(g.flying.size()); live < g.count; ++live, ++made) {
                const float angle = float(made) * 2.4f;
                const glm::vec3 at = g.centre + glm::vec3{150 * std::cos(angle), 150 * std::sin(angle), float(made % 7)};
                GameObject* wisp = ObjectPool::Instance().GetObj(&holder->transform(), at, kKinds[made % 12]);
                g.flying.emplace_back(wisp);
                auto* ghost = wisp->GetComponent<GhostSpriteController>();
                ghost->Init();
                // No bird gathers the gems here: drops would pile up and be measured instead.
                ghost->explosion()->rate2DropP = 0;
                wisp->GetComponentInChildren<AttractMove>(true)->SetTarget(g.target);
            }
        }
    }
    void Tick() {
        const double t = engine.time().time;
        for (Group& g : groups) g.target->transform().SetPosition(g.centre + glm::vec3{60 * std::cos(t), 60 * std::sin(t), 0});
        engine.Tick(kFrame);
        TopUp();
    }
};

void Measure(benchmark::State& state, Swarm& swarm) {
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

// One swarm of N.
void BM_WispSwarmFrame(benchmark::State& state) {
    Swarm swarm(int(state.range(0)), int(state.range(0)));
    Measure(state, swarm);
}
BENCHMARK(BM_WispSwarmFrame)->Arg(20)->Arg(60)->Arg(150)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond)->Iterations(600);

// N in swarms of 150: as many bursts per wisp at every size.
void BM_WispSwarmsOf150Frame(benchmark::State& state) {
    Swarm swarm(int(state.range(0)), 150);
    Measure(state, swarm);
}
BENCHMARK(BM_WispSwarmsOf150Frame)->Arg(150)->Arg(300)->Arg(600)->Arg(1200)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
}  // namespace qv

int main(int argc, char** argv) { return qv::bench::RunBenchmarks(argc, argv); }
