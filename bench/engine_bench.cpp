// Engine figures: the physics step, frame calls and timers, with the heap allocations each
// steady-state frame makes (counted by replacing the global allocator for this program).
#include "allocation_counting.hpp"

#include <random>

#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace qv {
namespace {

using bench::AllocationCounter;

class ContactCounter : public Component {
public:
    void OnTriggerEnter(Collider&) override { ++events; }
    void OnTriggerStay(Collider&) override { ++events; }
    void OnTriggerExit(Collider&) override { ++events; }
    void OnCollisionEnter(const Collision&) override { ++events; }
    long events = 0;
};

// Moving sphere triggers (wisps, gems, boosts) and solid bodies, at the density of a busy sky:
// the box grows with the count so each collider has as many neighbours at every size.
struct Sky {
    Engine engine;
    PhysicsWorld& world;
    std::vector<Rigidbody*> bodies;
    std::vector<GameObject*> objects;

    Sky(int triggers, int solids) : world(engine.AddSystem<PhysicsWorld>()) {
        Log::SetQuiet(true);
        std::mt19937 rng(7);
        const float side = 200.0f * std::sqrt(float(triggers + solids) / 2200.0f);
        std::uniform_real_distribution<float> across(-side / 2, side / 2), up(0, 20), speed(-8, 8);
        auto add = [&](bool trigger, float radius) {
            GameObject* o = engine.CreateObject(trigger ? "wisp" : "rock");
            o->transform().SetPosition({across(rng), across(rng), up(rng)});
            o->AddComponent<ContactCounter>();
            auto* body = o->AddComponent<Rigidbody>();
            body->velocity = {speed(rng), speed(rng), speed(rng) / 4};
            body->angularVelocity = {0, 0, speed(rng) / 4};
            auto* sphere = o->AddComponent<SphereCollider>();
            sphere->radius = radius;
            sphere->isTrigger = trigger;
            bodies.push_back(body);
            objects.push_back(o);
        };
        for (int i = 0; i < triggers; ++i) add(true, 1.0f);
        for (int i = 0; i < solids; ++i) add(false, 1.5f);
    }

    // One physics step; every second of game time the bodies turn back, so the sky stays put.
    void Step(int& n) {
        if (++n % 50 == 0) {
            for (Rigidbody* b : bodies) b->velocity = -b->velocity;
        }
        world.OnFixedStep(Time::kBaseFixedStep);
    }
};

void PhysicsStep(benchmark::State& state, int triggers, int solids) {
    Sky sky(triggers, solids);
    int n = 0;
    for (int i = 0; i < 200; ++i) sky.Step(n);  // warm: pair caches and lists at their size
    {
        AllocationCounter allocations(state);
        for (auto _ : state) sky.Step(n);
    }
    state.counters["colliders"] = double(sky.world.colliderCount());
    state.counters["pairs"] = double(sky.world.contactPairCount());
    state.SetItemsProcessed(state.iterations() * (triggers + solids));
}

// As an object pool does: every step some objects go back to the pool (switched off) and as many
// come out of it again, so colliders leave and join the world all the time.
void BM_PhysicsStep_PooledSwitching(benchmark::State& state) {
    Sky sky(2000, 200);
    constexpr size_t kPerStep = 50;
    size_t next = 0;
    int n = 0;
    auto step = [&] {
        for (size_t i = 0; i < kPerStep; ++i) sky.objects[(next + i) % sky.objects.size()]->SetActive(false);
        for (size_t i = 0; i < kPerStep; ++i) {
            sky.objects[(next + sky.objects.size() / 2 + i) % sky.objects.size()]->SetActive(true);
        }
        next = (next + kPerStep) % sky.objects.size();
        sky.Step(n);
    };
    for (int i = 0; i < 200; ++i) step();
    {
        AllocationCounter allocations(state);
        for (auto _ : state) step();
    }
    state.counters["colliders"] = double(sky.world.colliderCount());
}
BENCHMARK(BM_PhysicsStep_PooledSwitching)->Unit(benchmark::kMicrosecond);

// The same sky beside a store of switched-off colliders, as warm pools keep them: what the parked
// ones cost each step (nothing, ideally) and what switching some back on costs.
void BM_PhysicsStep_WithParked(benchmark::State& state) {
    Sky sky(2000, 200);
    const int parked = int(state.range(0));
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> across(-100, 100);
    std::vector<GameObject*> stored;
    for (int i = 0; i < parked; ++i) {
        GameObject* o = sky.engine.CreateObject("stored");
        o->transform().SetPosition({across(rng), across(rng), 0});
        o->AddComponent<Rigidbody>();
        o->AddComponent<SphereCollider>()->isTrigger = i % 2 == 0;
        stored.push_back(o);
    }
    int n = 0;
    sky.Step(n);
    for (GameObject* o : stored) o->SetActive(false);
    for (int i = 0; i < 200; ++i) sky.Step(n);
    {
        AllocationCounter allocations(state);
        for (auto _ : state) sky.Step(n);
    }
    state.counters["colliders"] = double(sky.world.colliderCount());
    state.counters["pairs"] = double(sky.world.contactPairCount());
}
BENCHMARK(BM_PhysicsStep_WithParked)->Arg(0)->Arg(8000)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStep_2000Triggers200Solids(benchmark::State& state) { PhysicsStep(state, 2000, 200); }
BENCHMARK(BM_PhysicsStep_2000Triggers200Solids)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStep_Scaling(benchmark::State& state) {
    const int colliders = int(state.range(0));
    PhysicsStep(state, colliders - colliders / 11, colliders / 11);
}
BENCHMARK(BM_PhysicsStep_Scaling)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

class Ticker : public Component {
public:
    void FixedUpdate() override { ++calls; }
    void Update() override { ++calls; }
    void LateUpdate() override { ++calls; }
    long calls = 0;
};

void BM_FrameCalls_10000Components(benchmark::State& state) {
    Engine engine;
    Log::SetQuiet(true);
    // A thousand objects of ten components each, as a busy scene holds them.
    for (int i = 0; i < 1000; ++i) {
        GameObject* o = engine.CreateObject("thing");
        for (int j = 0; j < 10; ++j) o->AddComponent<Ticker>();
    }
    for (int i = 0; i < 10; ++i) engine.Tick(Time::kBaseFixedStep);
    {
        AllocationCounter allocations(state);
        for (auto _ : state) engine.Tick(Time::kBaseFixedStep);  // one step and one frame
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameCalls_10000Components)->Unit(benchmark::kMicrosecond);

void BM_Timers_10000(benchmark::State& state) {
    Engine engine;
    Log::SetQuiet(true);
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> period(0.05, 2.0);
    long fired = 0;
    for (int i = 0; i < 5000; ++i) engine.scheduler().Every(period(rng), [&fired] { ++fired; });
    for (int i = 0; i < 5000; ++i) engine.scheduler().Every(period(rng), [&fired] { ++fired; }, TimeKind::Real);
    for (int i = 0; i < 10; ++i) engine.Tick(1.0 / 30);
    {
        AllocationCounter allocations(state);
        for (auto _ : state) engine.Tick(1.0 / 30);
    }
    state.counters["fired_per_frame"] = benchmark::Counter(double(fired), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Timers_10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv

int main(int argc, char** argv) { return qv::bench::RunBenchmarks(argc, argv); }
