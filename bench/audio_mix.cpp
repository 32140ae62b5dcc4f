// What the software mixer costs a frame, and how the tween system scales: one 30 fps frame of
// sound for a busy sky (music, four ambience loops and a few effects), and a frame of many tweens.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/synth/instrument.hpp"
#include "engine/core/engine.hpp"
#include "engine/tween/tween.hpp"

namespace {

void BM_MixOneFrame(benchmark::State& state) {
    qv::Engine engine;
    auto clip = std::make_shared<qv::AudioClip>();
    clip->samples = qv::Instrument::Bell(440, 2.0);
    for (int i = 0; i < state.range(0); ++i) {
        auto* s = engine.CreateObject("source")->AddComponent<qv::AudioSource>();
        s->clip = clip;
        s->loop = true;
        s->pitch = 0.9f + 0.05f * float(i % 5);
        s->Play();
    }
    for (auto _ : state) engine.Tick(1.0 / 30);
    state.counters["sources"] = double(state.range(0));
}
BENCHMARK(BM_MixOneFrame)->Arg(1)->Arg(8)->Arg(32);

void BM_TweenFrame(benchmark::State& state) {
    qv::Engine engine;
    for (int i = 0; i < state.range(0); ++i) {
        auto* o = engine.CreateObject("gem");
        qv::Tween::Move(o->transform(), {0, 0, 10}, 1).SetLoops(-1, qv::LoopType::Yoyo);
    }
    for (auto _ : state) engine.Tick(1.0 / 30);
    state.counters["tweens"] = double(state.range(0));
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
