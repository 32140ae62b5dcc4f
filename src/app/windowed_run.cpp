#include "app/windowed_run.hpp"

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/run_loop.hpp"
#include "app/run_report.hpp"
#include "app/scripted_frames.hpp"
#include "app/state_dump.hpp"
#include "content/sound/sound_players.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/render/look_budget.hpp"
#include "engine/render/png_file.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/render/texture.hpp"
#include "platform/audio/audio_output.hpp"
#include "platform/gl/gl_renderer.hpp"
#include "platform/window/debug_overlay.hpp"
#include "platform/window/sdl_input.hpp"
#include "platform/window/window.hpp"

namespace qv {
namespace {

using Clock = std::chrono::steady_clock;

// Each frame: the window's events into the input, the screen size to the renderer and the input,
// then the real time since the last frame, paced to the game's target frame rate; or, given a
// fixed step, that step at once, whatever the wall clock says.
class WindowFrameSource final : public FrameSource {
public:
    // When the frame under way started, after its wait for its turn.
    Clock::time_point frameStart() const { return last_.value_or(Clock::now()); }

    WindowFrameSource(Window& window, DebugOverlay& overlay, Engine& engine, Input& input, std::optional<double> fixedStep)
        : window_(window), overlay_(overlay), engine_(engine), input_(input), fixedStep_(fixedStep) {
        UpdateSizes();
    }

    std::optional<double> NextFrame() override {
        const double delta = fixedStep_ ? *fixedStep_ : PacedDelta();
        input_.BeginFrame(engine_.time().unscaledTime + delta);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (window_.HandleEvent(e) || overlay_.HandleEvent(e)) continue;
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSizes();
            sdlInput_.Apply(e, input_);
        }
        if (window_.closeRequested()) return std::nullopt;
        if (Screen::neverSleep) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
        return delta;
    }

private:
    // The real seconds since the last frame, once the frame's period is over.
    double PacedDelta() {
        // The first frame is one frame long, not the time the game took to set itself up.
        if (!last_) last_ = Clock::now() - FramePeriod();
        Pace();
        const Clock::time_point now = Clock::now();
        const double delta = std::chrono::duration<double>(now - *last_).count();
        last_ = now;
        return delta;
    }

    void UpdateSizes() {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_.sdlWindow(), &w, &h);
        const glm::ivec2 drawable(window_.drawableWidth(), window_.drawableHeight());
        sdlInput_.SetSizes({w, h}, drawable);
        input_.SetScreenSize(drawable);
        if (RenderScene* scene = RenderScene::Of(engine_)) scene->SetScreenSize(drawable.x, drawable.y);
    }

    // The game's target frame time; nothing when it asks for no particular rate.
    Clock::duration FramePeriod() const {
        const int rate = engine_.time().targetFrameRate;
        if (rate <= 0) return Clock::duration::zero();
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    }

    // Waits out the rest of the frame (vsync may already have).
    void Pace() { std::this_thread::sleep_until(*last_ + FramePeriod()); }

    Window& window_;
    DebugOverlay& overlay_;
    Engine& engine_;
    Input& input_;
    SdlInput sdlInput_;
    std::optional<double> fixedStep_;
    std::optional<Clock::time_point> last_;
};

// After each shown frame: the time it kept the machine busy to the play look's budget, and the
// look it chooses to the renderer's settings. Each change is logged.
class LookSink final : public FrameSink {
public:
    LookSink(const WindowFrameSource& source, RenderScene& scene, PlayLook start, double budgetSeconds)
        : source_(source), scene_(scene), budget_(start, budgetSeconds) {
        scene_.settings.playLook = start;
    }
    void FrameDone(Engine& engine) override {
        const double busy = std::chrono::duration<double>(Clock::now() - source_.frameStart()).count();
        if (!budget_.AddFrame(engine.time().unscaledTime, busy)) return;
        scene_.settings.playLook = budget_.look();
        char text[160];
        std::snprintf(text, sizeof text, "look: %s in play (nine frames in ten took %.1f ms or less; the budget is %.1f)",
                      Describe(budget_.look()), budget_.lastCost() * 1000, budget_.budget() * 1000);
        Log::Info(text);
    }

    static const char* Describe(PlayLook look) {
        switch (look) {
            case PlayLook::Coarser: return "the scene at half resolution, no glow or multisampling";
            case PlayLook::Coarse: return "the scene coarse, no glow or multisampling";
            case PlayLook::Plain: return "no glow or multisampling";
            case PlayLook::Glow: return "glow without multisampling";
            case PlayLook::Full: return "glow and multisampling";
        }
        return "";
    }

private:
    const WindowFrameSource& source_;
    RenderScene& scene_;
    LookBudget budget_;
};

// Shows the frame, with the debug overlay over it when that is on.
class PresentSink final : public FrameSink {
public:
    PresentSink(Window& window, DebugOverlay& overlay) : window_(window), overlay_(overlay) {}
    void FrameDone(Engine& engine) override {
        if (overlay_.shown()) overlay_.Draw(OverlayLines(engine));
        window_.SwapBuffers();
    }

private:
    static std::vector<std::string> OverlayLines(const Engine& engine) {
        const double frame = engine.time().unscaledDeltaTime;
        const double physics = engine.lastPhysicsSeconds() * 1000;
        char text[128];
        std::vector<std::string> lines;
        std::snprintf(text, sizeof text, "%.0f fps (%.1f ms)", frame > 0 ? 1 / frame : 0.0, frame * 1000);
        lines.emplace_back(text);
        std::snprintf(text, sizeof text, "update %.2f ms  physics %.2f ms  render %.2f ms",
                      engine.lastSimulationSeconds() * 1000 - physics, physics, engine.lastRenderSeconds() * 1000);
        lines.emplace_back(text);
        if (const RenderScene* scene = RenderScene::Of(engine)) {
            const FrameStats& drawn = scene->lastStats();
            std::snprintf(text, sizeof text, "%d draw calls  %lld instances  %lld triangles", drawn.drawCalls,
                          static_cast<long long>(drawn.instances), static_cast<long long>(drawn.triangles));
            lines.emplace_back(text);
        }
        return lines;
    }

    Window& window_;
    DebugOverlay& overlay_;
};

bool WriteScreenshot(RenderScene& scene, const std::filesystem::path& file) {
    // Drawn once to be kept: at the best the context has, however slow.
    scene.settings.stillFrame = true;
    scene.Redraw();
    scene.settings.stillFrame = false;
    Texture picture;
    std::string error;
    if (!scene.renderer().ReadFrame(picture)) error = "the frame could not be read back";
    else if (WritePng(file, picture, error)) return true;
    Log::Error("--screenshot: " + error);
    return false;
}

}  // namespace

int RunWindowed(const Options& options, Input& input, const GameSetUp& setUp, std::optional<InputScript> script) {
    std::string error;
    std::unique_ptr<Window> window = Window::Create({}, error);
    if (!window) {
        std::fprintf(stderr, "quelvar: cannot open a window: %s\n(--headless runs without one)\n", error.c_str());
        return 1;
    }
    Log::Info("drawing with " + window->description());
    std::unique_ptr<GlRenderer> gl = GlRenderer::Create(error);
    if (!gl) {
        std::fprintf(stderr, "quelvar: the renderer cannot start: %s\n", error.c_str());
        return 1;
    }
    const PlayLook startLook = StartingPlayLook(gl->sceneTarget().limits());
    int status = 0;
    {
        RunSession session(options);
        Engine& engine = session.engine();
        RenderScene& scene = RenderScene::Install(engine);
        scene.SetRenderer(std::move(gl));
        try {
            AudioSystem::Of(engine).SetDevice(OpenAudioOutput({options.audioOut ? options.audioOut->string() : "", false, ""}));
        } catch (const std::runtime_error& e) {
            std::fprintf(stderr, "quelvar: --audio-out: %s\n", e.what());
            return 1;
        }
        // The sound is composed ahead, off the frame loop (with no sound card, not at all); leaving
        // waits for what is under way.
        const std::jthread sounds = ComposeAhead(engine);
        DebugOverlay overlay(*window);
        // A picture taken where nobody watches is the same picture however loaded the machine:
        // the game steps as a headless run does.
        std::optional<double> fixedStep;
        if (options.screenshot && window->drawsNowhere()) fixedStep = FixedFrameSource::kFrameTime;
        WindowFrameSource source(*window, overlay, engine, input, fixedStep);
        if (setUp) setUp(engine);
        std::optional<ScriptedFrameSource> scripted;
        if (script) scripted.emplace(source, engine, input, std::move(*script));
        RunLoop loop(engine, scripted ? static_cast<FrameSource&>(*scripted) : source);
        PresentSink present(*window, overlay);
        loop.AddSink(present);
        // Played at real time, the look follows what the machine affords; a stepped run draws
        // its play frames plainly, as only its still frame is kept.
        std::optional<LookSink> look;
        if (fixedStep) {
            scene.settings.playLook = PlayLook::Plain;
        } else {
            const int rate = engine.time().targetFrameRate;
            look.emplace(source, scene, startLook, 1.0 / (rate > 0 ? rate : 30));
            loop.AddSink(*look);
            Log::Info(std::string("look: ") + LookSink::Describe(startLook) +
                      " in play to start; the frames' cost chooses from then on");
        }
        RunReport report(options);
        loop.AddSink(report);
        session.Run(loop);
        if (options.screenshot && !WriteScreenshot(scene, *options.screenshot)) status = 1;
        if (!session.FinishSound()) status = 1;
        StateDump::AddSection("perf", [&report] { return report.Perf(); });
        if (!session.WriteDump()) status = 1;
        StateDump::RemoveSection("perf");
        std::printf("%s\n", report.SummaryLine(engine).c_str());
        // The GL objects go while the context is still there.
        scene.SetRenderer(nullptr);
    }
    return status;
}

}  // namespace qv
