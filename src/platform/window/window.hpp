#pragma once
#include <memory>
#include <string>

#include <SDL2/SDL.h>

namespace qv {

// The program's window and its GL context: OpenGL ES 3.0 where the driver has it (as on phones),
// otherwise desktop OpenGL 3.3 core, which runs the same shaders. Resizable, high-DPI aware;
// F11 toggles fullscreen.
class Window {
public:
    struct Settings {
        std::string title = "Quelvar";
        int width = 1280;
        int height = 720;
        bool hidden = false;  // tests and tools that only draw off screen
        bool vsync = true;
        bool desktopGlOnly = false;  // go straight to the fallback (to test that path)
    };

    // Null, with the reason in error, when no window or no GL context can be made.
    static std::unique_ptr<Window> Create(const Settings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The window's own events: F11, resizes, the close button. True when the event was the
    // window's alone (the game does not see it).
    bool HandleEvent(const SDL_Event& event);
    bool closeRequested() const { return closeRequested_; }
    void ToggleFullscreen();

    // In pixels (larger than the window's size on a high-DPI screen).
    int drawableWidth() const;
    int drawableHeight() const;

    void SwapBuffers();
    // Makes this window's context the one GL calls go to (with several windows).
    void MakeCurrent();

    bool isGles() const { return gles_; }
    // Whether the video driver shows nothing (offscreen, dummy): nobody watches the frames.
    bool drawsNowhere() const;
    // The context's version and renderer strings, for the log.
    const std::string& description() const { return description_; }
    SDL_Window* sdlWindow() const { return window_; }

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool gles_ = false;
    bool closeRequested_ = false;
    std::string description_;
};

}  // namespace qv
