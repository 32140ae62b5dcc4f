// What the software mixer costs a frame, and how the tween system scales: one 30 fps frame of
// sound for a busy sky (music, four ambience loops and a few effects), and a frame of many tweens.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "allocation_counting.hpp"
#include "content/sound/music_tracks.hpp"
#include "content/sound/sky_sounds.hpp"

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

// The game's own busiest sound: a Journey track, rain, wind, heavy wind and thunder, and seven
// interface clicks kept ringing, through both buses and the limiter. A frame is 1/30 s of sound,
// so the time per frame over 33.3 ms is the share of one core the mixer takes.
void BM_MixGameSound(benchmark::State& state) {
    qv::Engine engine;
    qv::AudioMixer& mixer = qv::AudioSystem::Of(engine).mixer();
    const auto source = [&](qv::AudioClipPtr clip, const char* group) {
        auto* s = engine.CreateObject("source")->AddComponent<qv::AudioSource>();
        s->clip = std::move(clip);
        s->loop = true;
        s->group = mixer.FindGroup(group);
        s->Play();
        return s;
    };
    source(qv::MusicTracks::Journey(0), "MixMusic");
    for (const qv::AudioClipPtr& sky : {qv::SkySounds::Rain(), qv::SkySounds::Wind(), qv::SkySounds::HeavyWind()}) {
        source(sky, "MixSound");
    }
    qv::AudioSource* thunder = source(nullptr, "MixSound");
    qv::AudioSource* clicks = source(nullptr, "MixSound");
    const qv::AudioClipPtr clap = qv::SkySounds::Thunder(0), click = qv::SkySounds::Button();
    const auto keepRinging = [&] {
        if (!thunder->isPlaying()) thunder->PlayOneShot(clap);
        while (!clicks->isPlaying()) {
            for (int i = 0; i < 7; ++i) clicks->PlayOneShot(click);
        }
    };
    for (int i = 0; i < 30; ++i) {  // the voices' lists reach their size
        keepRinging();
        engine.Tick(1.0 / 30);
    }
    {
        qv::bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            keepRinging();
            engine.Tick(1.0 / 30);
        }
    }
}
BENCHMARK(BM_MixGameSound);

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

int main(int argc, char** argv) { return qv::bench::RunBenchmarks(argc, argv); }
