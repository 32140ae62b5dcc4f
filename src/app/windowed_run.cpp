#include "app/windowed_run.hpp"

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <thread>

#include "app/run_loop.hpp"
#include "app/scripted_frames.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/render/png_file.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/render/texture.hpp"
#include "platform/audio/audio_output.hpp"
#include "platform/gl/gl_renderer.hpp"
#include "platform/window/sdl_input.hpp"
#include "platform/window/window.hpp"

namespace qv {
namespace {

using Clock = std::chrono::steady_clock;

// Each frame: the window's events into the input, the screen size to the renderer and the input,
// then the real time since the last frame, paced to the game's target frame rate.
class WindowFrameSource final : public FrameSource {
public:
    WindowFrameSource(Window& window, Engine& engine, Input& input) : window_(window), engine_(engine), input_(input) {
        UpdateSizes();
    }

    std::optional<double> NextFrame() override {
        // The first frame is one frame long, not the time the game took to set itself up.
        if (!last_) last_ = Clock::now() - FramePeriod();
        Pace();
        const Clock::time_point now = Clock::now();
        const double delta = std::chrono::duration<double>(now - *last_).count();
        last_ = now;
        input_.BeginFrame(engine_.time().unscaledTime + delta);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (window_.HandleEvent(e)) continue;
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSizes();
            sdlInput_.Apply(e, input_);
        }
        if (window_.closeRequested()) return std::nullopt;
        if (Screen::neverSleep) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
        return delta;
    }

private:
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
    Engine& engine_;
    Input& input_;
    SdlInput sdlInput_;
    std::optional<Clock::time_point> last_;
};

class PresentSink final : public FrameSink {
public:
    explicit PresentSink(Window& window) : window_(window) {}
    void FrameDone(Engine&) override { window_.SwapBuffers(); }

private:
    Window& window_;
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
    int status = 0;
    {
        RunSession session(options);
        Engine& engine = session.engine();
        RenderScene& scene = RenderScene::Install(engine);
        scene.SetRenderer(std::move(gl));
        try {
            AudioSystem::Of(engine).SetDevice(OpenAudioOutput({options.audioOut ? options.audioOut->string() : "", false, ""}));
        } catch (const std::runtime_error& e) {
            std::fprintf(stderr, "quelvar: %s\n", e.what());
            return 1;
        }
        WindowFrameSource source(*window, engine, input);
        if (setUp) setUp(engine);
        std::optional<ScriptedFrameSource> scripted;
        if (script) scripted.emplace(source, engine, input, std::move(*script));
        RunLoop loop(engine, scripted ? static_cast<FrameSource&>(*scripted) : source);
        PresentSink present(*window);
        loop.AddSink(present);
        session.Run(loop);
        if (options.screenshot && !WriteScreenshot(scene, *options.screenshot)) status = 1;
        if (!session.WriteDump()) status = 1;
        // The GL objects go while the context is still there.
        scene.SetRenderer(nullptr);
    }
    return status;
}

}  // namespace qv
