// Pool figures: handing out and taking back a pooled composite, and finding the bird, in a scene
// the size of a busy sky (2000 objects).
#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/recycle_root.hpp"

namespace {

using namespace qv;

constexpr const char* kPath = "Prefabs/Gameplay/01.Sprites/Enemy/Ghost0";

struct Scene {
    Engine engine;
    ObjectPool* pool = nullptr;

    Scene() {
        Log::SetQuiet(true);
        GameObject* managers = engine.CreateObject("Managers");
        engine.DontDestroyOnLoad(managers);
        pool = managers->AddComponent<ObjectPool>();
        // A wisp-like composite: a root with three parts.
        engine.resources().Register(kPath, [](Engine& e) {
            GameObject* root = e.CreateObject("wisp");
            root->AddComponent<RecursiveLeaf>();
            for (int i = 0; i < 3; ++i) e.CreateObject("part", &root->transform());
            return root;
        });
        GameObject* holder = engine.CreateObject("ObjectHolder");
        for (int i = 0; i < 2000; ++i) engine.CreateObject("cloud", &holder->transform());
        engine.CreateObject("Player");
    }
};

void BM_TakeAndReturnComposite(benchmark::State& state) {
    Scene scene;
    Transform* holder = &GameUtil::GetHolder()->transform();
    scene.pool->RecycleObj(scene.pool->GetObj(holder, {}, kPath));  // warm: one stored instance
    for (auto _ : state) {
        GameObject* wisp = scene.pool->GetObj(holder, {1, 2, 3}, kPath);
        wisp->GetComponent<RecursiveRecycleGoRoot>()->RootRecycleSelf();
    }
}
BENCHMARK(BM_TakeAndReturnComposite);

void BM_GetPlayer(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) benchmark::DoNotOptimize(GameUtil::GetPlayer());
}
BENCHMARK(BM_GetPlayer);

// What a lookup by name over the whole scene would cost on each call.
void BM_FindPlayerByName(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) benchmark::DoNotOptimize(scene.engine.Find("Player"));
}
BENCHMARK(BM_FindPlayerByName);

}  // namespace

BENCHMARK_MAIN();
