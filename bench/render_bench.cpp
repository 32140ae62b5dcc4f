// What a busy sky costs to draw on this machine's GL (Mesa's software rasteriser when run
// off screen): one 1280 x 720 frame of 2,000 instanced meshes, 50 trails and 2,000 particles,
// against the 33.3 ms a frame has at 30 frames a second. The same frame gathered for the null
// renderer shows the CPU share. The argument is the wisps' sphere detail (segments, rings):
// Mesa's software GL shades vertices on one thread, so the triangle count sets the pace. Last, the
// Journey scene itself, flown by the pilot, also with a crowd of homing wisps on top, whose draw
// calls should not grow with their number.
#include "allocation_counting.hpp"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>
#include <time.h>

#include <epoxy/gl.h>

#include "app/census.hpp"
#include "app/piloted_journey.hpp"
#include "content/sound/sound_players.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/look_budget.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/render/render_scene.hpp"
#include "platform/gl/gl_renderer.hpp"
#include "platform/window/window.hpp"
#include "wisp_crowd.hpp"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kBudgetMs = 1000.0 / 30.0;

// Circles its start point so its trail keeps growing and fading.
class Circler : public qv::Component {
public:
    glm::vec3 centre{0.0f};
    float phase = 0;
    void Update() override {
        phase += 2.0f * float(qv::Time::Get().deltaTime);
        transform().SetPosition(centre + glm::vec3(std::cos(phase), 0, std::sin(phase)) * 1.5f);
    }
};

void BuildSky(qv::Engine& engine, int segments, int rings) {
    using namespace qv;
    RenderScene& scene = RenderScene::Install(engine);
    scene.SetScreenSize(kWidth, kHeight);
    scene.settings.fog = true;
    GameObject* cam = engine.CreateObject("Camera");
    cam->AddComponent<Camera>();
    cam->transform().SetPosition({0, -10, 8});
    cam->transform().LookAt({0, 30, 0});
    engine.CreateObject("Sun")->AddComponent<Light>()->transform().LookAt({0.3f, 0.5f, -1});

    auto sphere = std::make_shared<Mesh>(MeshBuilders::Sphere(0.5f, segments, rings));
    auto lit = std::make_shared<Material>("Lit");
    for (int i = 0; i < 2000; ++i) {
        GameObject* o = engine.CreateObject("Wisp");
        o->transform().SetPosition({float(i % 50) - 25, 5 + float(i / 50) * 1.5f, float(i % 7) - 3});
        o->AddComponent<MeshRenderer>(sphere, lit);
    }
    auto ribbon = std::make_shared<Material>("Ribbon", RenderQueue::Additive);
    for (int i = 0; i < 50; ++i) {
        GameObject* o = engine.CreateObject("Trail");
        auto* c = o->AddComponent<Circler>();
        c->centre = {float(i % 10) * 4 - 18, 10 + float(i / 10) * 6, 2};
        c->phase = float(i);
        auto* t = o->AddComponent<TrailRenderer>();
        t->sharedMaterial = ribbon;
        t->time = 1;
        t->startWidth = 0.4f;
        t->minVertexDistance = 0.05f;
    }
    auto sparks = std::make_shared<Material>("Particle", RenderQueue::Additive);
    for (int i = 0; i < 10; ++i) {
        GameObject* o = engine.CreateObject("Sparks");
        o->transform().SetPosition({float(i) * 4 - 18, 20, 0});
        auto* p = o->AddComponent<ParticleSystem>();
        p->sharedMaterial = sparks;
        p->maxParticles = 200;
        p->emissionRate = 400;
        p->startLifetime = 2;
        p->startSpeed = 1;
        p->startSize = 0.3f;
    }
    // Warm up: trails filled, particles at their ceiling.
    for (int f = 0; f < 60; ++f) engine.Tick(1.0 / 30.0);
}

// A few frames drawn and finished before timing: the meshes are uploaded, and no measured frame
// waits for the rasteriser's backlog.
template <class Frame>
void WarmUp(Frame frame) {
    for (int f = 0; f < 10; ++f) frame();
    glFinish();
}

void Report(benchmark::State& state, const qv::RenderScene& scene) {
    const qv::FrameStats& stats = scene.lastStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = double(stats.triangles);
    state.counters["instances"] = double(stats.instances);
    // The last frame's batches by pass: which pass a growth in draw calls comes from.
    const qv::RenderFrame& f = scene.lastFrame();
    state.counters["opaque_batches"] = double(f.opaque.size());
    state.counters["transparent_batches"] = double(f.transparent.size());
    state.counters["additive_batches"] = double(f.additive.size());
    state.counters["ribbon_batches"] = double(f.ribbons.size());
    state.counters["particle_batches"] = double(f.particles.size());
}

// An offscreen window with its GL renderer, or nothing (and the benchmark skipped with why).
struct GlContext {
    std::unique_ptr<qv::Window> window;
    std::unique_ptr<qv::GlRenderer> gl;
};
std::optional<GlContext> OpenGl(benchmark::State& state) {
    std::string error;
    GlContext c;
    c.window = qv::Window::Create({"bench", kWidth, kHeight, true, false}, error);
    if (!c.window) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return std::nullopt;
    }
    c.gl = qv::GlRenderer::Create(error);
    if (!c.gl) {
        state.SkipWithError(error.c_str());
        return std::nullopt;
    }
    return c;
}

void BM_GlFrame(benchmark::State& state) {
    std::optional<GlContext> context = OpenGl(state);
    if (!context) return;
    auto& window = context->window;
    auto& gl = context->gl;
    {
        qv::Engine engine;
        BuildSky(engine, int(state.range(0)), int(state.range(1)));
        qv::RenderScene& scene = *qv::RenderScene::Of(engine);
        scene.SetRenderer(std::move(gl));
        WarmUp([&] { engine.Tick(1.0 / 30.0); });
        // Mesa's software GL shades vertices and sets up triangles on this thread while its
        // rasteriser threads fill pixels: the split shows which side a change moves.
        double submitSeconds = 0, finishSeconds = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            engine.Tick(1.0 / 30.0);
            const auto submitted = std::chrono::steady_clock::now();
            glFinish();  // the frame's cost includes the rasterising, not just the queuing
            submitSeconds += std::chrono::duration<double>(submitted - start).count();
            finishSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - submitted).count();
        }
        Report(state, scene);
        const double frames = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["submit_ms"] = 1000.0 * submitSeconds / frames;
        state.counters["raster_wait_ms"] = 1000.0 * finishSeconds / frames;
        GLint samples = 0;
        glGetIntegerv(GL_SAMPLES, &samples);
        state.counters["samples"] = samples;  // 0: no multisampling
        state.counters["budget_ms"] = kBudgetMs;
        state.SetLabel(window->description());
        scene.SetRenderer(nullptr);
    }
}
BENCHMARK(BM_GlFrame)->Args({16, 12})->Args({12, 8})->Args({8, 6})->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_GatherFrameNullRenderer(benchmark::State& state) {
    qv::Engine engine;
    BuildSky(engine, 16, 12);
    for (auto _ : state) engine.Tick(1.0 / 30.0);
    Report(state, *qv::RenderScene::Of(engine));
}
BENCHMARK(BM_GatherFrameNullRenderer)->Unit(benchmark::kMillisecond);

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// With QV_FRAME_LOG=<file>, one line per measured frame: where its time went and what it drew, to
// find which frames make the slow percentiles (the log itself reads /proc and allocates).
class FrameLog {
public:
    FrameLog(qv::PilotedJourney& run, const qv::RenderScene& scene) : run_(run), scene_(scene) {
        if (const char* path = std::getenv("QV_FRAME_LOG")) file_ = std::fopen(path, "w");
        if (file_) std::fputs(
                "frame ms sim physics gather submit finish draws triangles transparent opaque opaque_batches transparent_batches "
                "additive_batches restarts rss_mb cpu_ms\n",
                file_);
    }
    ~FrameLog() {
        if (file_) std::fclose(file_);
    }
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;
    using Clock = std::chrono::steady_clock;
    void Add(Clock::time_point start, Clock::time_point drawn, Clock::time_point end) {
        if (!file_) return;
        auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
        const qv::Engine& engine = run_.engine();
        const qv::RenderFrame& f = scene_.lastFrame();
        size_t transparent = 0, opaque = 0;
        for (const qv::MeshBatch& b : f.transparent) transparent += b.instances.size();
        for (const qv::MeshBatch& b : f.opaque) opaque += b.instances.size();
        const double gather = scene_.lastGatherSeconds() * 1000;
        const double cpu = ProcessCpuSeconds();
        std::fprintf(file_, "%d %.2f %.2f %.2f %.2f %.2f %.2f %d %lld %zu %zu %zu %zu %zu %d %.0f %.2f\n", frame_++, ms(end - start),
                     engine.lastSimulationSeconds() * 1000, engine.lastPhysicsSeconds() * 1000, gather, engine.lastRenderSeconds() * 1000 - gather,
                     ms(end - drawn), scene_.lastStats().drawCalls, static_cast<long long>(scene_.lastStats().triangles),
                     transparent, opaque, f.opaque.size(), f.transparent.size(), f.additive.size(), run_.restarts(),
                     qv::ResidentMb(), (cpu - lastCpu_) * 1000);
        lastCpu_ = cpu;
    }

private:
    qv::PilotedJourney& run_;
    const qv::RenderScene& scene_;
    std::FILE* file_ = nullptr;
    int frame_ = 0;
    double lastCpu_ = ProcessCpuSeconds();
};

// The Journey itself as the pilot flies it, drawn on GL: the whole frame (simulation, gathering,
// drawing, rasterising) after half a minute of play, with the heap allocations of those frames
// (their call stacks under QV_ALLOC_STACKS), the peak resident memory and the live objects. The
// arguments: a crowd of homing wisps kept chasing the bird besides the waves (the draw calls, mean
// and most over the measured frames, should not grow with it); the player's performance saving
// (1: on); and the look (0 draws as play starts before its frames are measured, on a software
// rasteriser with no glow and no multisampling; 1 forces the glow as a still frame has it, without
// multisampling, and 2 the whole still-frame look, the glow and 4x multisampling, to show what
// they cost in play; 3 chooses it from the frames' times as play does, and counts its changes
// over the measured frames and their share drawn coarse).
void BM_GlFrame_Journey(benchmark::State& state) {
    namespace fs = std::filesystem;
    std::optional<GlContext> context = OpenGl(state);
    if (!context) return;
    auto& window = context->window;
    auto& gl = context->gl;
    std::string pattern = (fs::temp_directory_path() / "qv_render_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no data folder");
        return;
    }
    {
        qv::PilotedJourney run({7, pattern, std::nullopt});
        qv::RenderScene& scene = *qv::RenderScene::Of(run.engine());
        const qv::RenderLimits limits = gl->sceneTarget().limits();
        scene.SetRenderer(std::move(gl));
        qv::bench::Crowd crowd(int(state.range(0)));
        const bool saving = state.range(1) != 0;
        // Look 3: play's look as its frames choose it, each frame judged by its time until rasterised.
        std::optional<qv::LookBudget> look;
        if (state.range(2) == 3) {
            look.emplace(qv::StartingPlayLook(limits), kBudgetMs / 1000);
            scene.settings.playLook = look->look();
        }
        int lookChanges = 0;
        const auto judge = [&](std::chrono::steady_clock::time_point start, std::chrono::steady_clock::time_point end) {
            if (!look) return;
            const double now = std::chrono::duration<double>(end.time_since_epoch()).count();
            if (!look->AddFrame(now, std::chrono::duration<double>(end - start).count())) return;
            scene.settings.playLook = look->look();
            ++lookChanges;
        };
        while (!run.inJourney() || run.journeySeconds() < 30) {
            const auto start = std::chrono::steady_clock::now();
            run.Frame();
            crowd.TopUp();
            scene.settings.performanceSaving = saving;
            if (!look) continue;
            glFinish();
            judge(start, std::chrono::steady_clock::now());
        }
        lookChanges = 0;
        glFinish();  // the warm-up's frames are rasterised before the first measured one starts
        auto costs = std::make_unique<qv::FrameCostHistogram>();
        // The game's own share: update, physics and the render gathering, not the drawing.
        auto gameCosts = std::make_unique<qv::FrameCostHistogram>();
        double drawCalls = 0, mostDrawCalls = 0, crowdLive = 0, coarseFrames = 0;
        FrameLog log(run, scene);
        const double cpuStart = ProcessCpuSeconds();
        {
            qv::bench::AllocationCounter allocations(state);
            qv::bench::AllocationStacks::Instance().SetRecording(true);
            for (auto _ : state) {
                if (state.range(2) == 1 || state.range(2) == 2) {
                    scene.settings.stillFrame = true;
                    scene.settings.multisamples = state.range(2) == 2 ? 4 : 1;
                }
                const auto start = std::chrono::steady_clock::now();
                run.Frame();
                crowd.TopUp();
                scene.settings.performanceSaving = saving;
                const auto drawn = std::chrono::steady_clock::now();
                glFinish();
                const auto end = std::chrono::steady_clock::now();
                costs->Add(std::chrono::duration<double>(end - start).count());
                coarseFrames += scene.settings.playLook < qv::PlayLook::Plain ? 1 : 0;
                judge(start, end);
                log.Add(start, drawn, end);
                gameCosts->Add(run.engine().lastSimulationSeconds() + scene.lastGatherSeconds());
                const double calls = scene.lastStats().drawCalls;
                drawCalls += calls;
                mostDrawCalls = std::max(mostDrawCalls, calls);
                crowdLive += crowd.live();
            }
            qv::bench::AllocationStacks::Instance().SetRecording(false);
        }
        const double cpuSeconds = ProcessCpuSeconds() - cpuStart;
        const qv::Census census = qv::Census::Take(run.engine());
        Report(state, scene);
        const double frames = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["draw_calls"] = drawCalls / frames;
        state.counters["draw_calls_max"] = mostDrawCalls;
        state.counters["crowd_live"] = crowdLive / frames;
        if (look) {
            state.counters["look_changes"] = lookChanges;
            state.counters["coarse_share"] = coarseFrames / frames;
        }
        state.counters["p50_ms"] = costs->PercentileMs(0.50);
        state.counters["p99_ms"] = costs->PercentileMs(0.99);
        state.counters["max_ms"] = costs->MaxMs();
        state.counters["game_p99_ms"] = gameCosts->PercentileMs(0.99);
        // Every thread's CPU, the rasteriser's included: the work a frame takes, which the machine's
        // other load does not stretch as it stretches the wall clock.
        state.counters["cpu_ms_per_frame"] = 1000 * cpuSeconds / frames;
        state.counters["budget_ms"] = kBudgetMs;
        state.counters["peak_rss_mb"] = census.peakResidentMb;
        state.counters["live_objects"] = double(census.objects);
        state.SetLabel(window->description());
        scene.SetRenderer(nullptr);
    }
    std::error_code ignored;
    fs::remove_all(pattern, ignored);
}
BENCHMARK(BM_GlFrame_Journey)
    ->Args({0, 0, 0})
    ->Args({50, 0, 0})
    ->Args({150, 0, 0})
    ->Args({0, 1, 0})
    ->Args({0, 0, 1})
    ->Args({0, 0, 2})
    ->Args({0, 0, 3})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(900);

// The game from its first frame: the loading screen, the menu and twenty seconds of the Journey,
// drawn on GL and finished each frame. Frames over 100 ms once the menu has appeared are stalls
// a player sees; each is printed with where its time went, and counted.
void BM_GlFrame_FromStart(benchmark::State& state) {
    namespace fs = std::filesystem;
    constexpr double kStallMs = 100;
    std::optional<GlContext> context = OpenGl(state);
    if (!context) return;
    std::string pattern = (fs::temp_directory_path() / "qv_render_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no data folder");
        return;
    }
    for (auto _ : state) {
        const auto programStart = std::chrono::steady_clock::now();
        // As a windowed run does: the music is composed ahead, beside the frames.
        const std::jthread sounds = qv::ComposeSoundsAhead();
        qv::PilotedJourney run({7, pattern, std::nullopt});
        qv::RenderScene& scene = *qv::RenderScene::Of(run.engine());
        scene.SetRenderer(std::move(context->gl));
        auto costs = std::make_unique<qv::FrameCostHistogram>();
        std::optional<double> menuAt;
        int stalls = 0;
        while (!run.inJourney() || run.journeySeconds() < 20) {
            const auto start = std::chrono::steady_clock::now();
            run.Frame();
            const auto drawn = std::chrono::steady_clock::now();
            glFinish();
            const auto end = std::chrono::steady_clock::now();
            const qv::Engine& engine = run.engine();
            if (!menuAt && engine.activeSceneIndex() != 0) menuAt = std::chrono::duration<double>(end - programStart).count();
            if (!menuAt) continue;
            const double ms = std::chrono::duration<double, std::milli>(end - start).count();
            costs->Add(ms / 1000);
            if (ms <= kStallMs) continue;
            ++stalls;
            const double gather = scene.lastGatherSeconds() * 1000;
            std::fprintf(stderr,
                         "stall: frame %llu, scene %d: %.1f ms = simulation %.1f + gathering %.1f + drawing %.1f + "
                         "rasterising %.1f\n",
                         static_cast<unsigned long long>(engine.time().frameCount), engine.activeSceneIndex(), ms,
                         engine.lastSimulationSeconds() * 1000, gather, engine.lastRenderSeconds() * 1000 - gather,
                         std::chrono::duration<double, std::milli>(end - drawn).count());
        }
        state.counters["loading_s"] = menuAt.value_or(0);
        state.counters["stalls"] = stalls;
        state.counters["p50_ms"] = costs->PercentileMs(0.50);
        state.counters["p99_ms"] = costs->PercentileMs(0.99);
        state.counters["max_ms"] = costs->MaxMs();
        scene.SetRenderer(nullptr);
    }
    std::error_code ignored;
    fs::remove_all(pattern, ignored);
}
BENCHMARK(BM_GlFrame_FromStart)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return qv::bench::RunBenchmarks(argc, argv); }
