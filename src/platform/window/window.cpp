/*
 * Creates and owns an SDL window with a GL context. Create brings up SDL's video, turns down a
 * driver that shows nothing unless one was asked for, then tries the entries of kKinds in order
 * and keeps the first that yields both a window and a context. Failed attempts collect their
 * reasons for the error text. Afterwards HandleEvent picks out the window's own events and leaves
 * the rest to the caller.
 */
#include "platform/window/window.hpp"

#include <epoxy/gl.h>

#include <string_view>

#include "engine/core/log.hpp"

namespace qv {
namespace {

struct ContextKind {
    int profile;
    int major;
    int minor;
    const char* name;
};

// The phone's API first, so desktop runs exercise the same path; desktop core as the fallback.
constexpr ContextKind kKinds[] = {
    {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, "OpenGL ES 3.0"},
    {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, "OpenGL 3.3 core"},
};

// SDL falls back to a driver that draws nowhere when it finds no display; a player would get a
// game running invisibly. Those drivers are only for whoever asks for them by name.
bool DrawsNowhere(const char* driver) {
    // SDL gives a null driver name while video is not initialised, which counts as false here.
    return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

// SDL_GetHint also sees the SDL_VIDEODRIVER environment variable, so either way of naming a driver
// counts. An empty value counts as no choice.
bool DriverChosen() {
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return chosen && *chosen;
}

constexpr const char* kNoDisplay = "no display found (SDL_VIDEODRIVER=offscreen draws without one)";

}  // namespace

std::unique_ptr<Window> Window::Create(const Settings& settings, std::string& error) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = DriverChosen() ? std::string("no video device: ") + SDL_GetError() : kNoDisplay;
        return nullptr;
    }
    if (DrawsNowhere(SDL_GetCurrentVideoDriver()) && !DriverChosen()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = kNoDisplay;
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    std::string failures;
    for (const ContextKind& kind : kKinds) {
        if (settings.desktopGlOnly && kind.profile == SDL_GL_CONTEXT_PROFILE_ES) continue;
        // Attributes are global to SDL and are read when the window and context are made, so they
        // are reset and set again before each attempt; otherwise settings of a failed one could
        // carry over.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kind.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        // The window is made per attempt: some drivers tie the window's pixel format to the API.
        w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      settings.width, settings.height, flags);
        if (!w->window_) {
            failures += (failures.empty() ? "" : "; ") + std::string(kind.name) + ": " + SDL_GetError();
            continue;
        }
        w->context_ = SDL_GL_CreateContext(w->window_);
        if (w->context_) {
            w->gles_ = kind.profile == SDL_GL_CONTEXT_PROFILE_ES;
            break;
        }
        failures += (failures.empty() ? "" : "; ") + std::string(kind.name) + ": " + SDL_GetError();
        SDL_DestroyWindow(w->window_);
        // Cleared so that the destructor doesn't destroy this window again when no later attempt
        // succeeds.
        w->window_ = nullptr;
    }
    if (!w->context_) {
        error = "no GL context could be made (" + failures + ")";
        return nullptr;
    }
    // The swap interval and glGetString act on the current context, so this has to come first.
    SDL_GL_MakeCurrent(w->window_, w->context_);
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    w->description_ = std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))) + " on " +
                      reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return w;
}

Window::~Window() {
    // The context goes before the window it was made for. Both are null when Create gives up after
    // the last attempt.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

bool Window::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
            return false;  // the game may want to hear about resizes and focus too
        case SDL_KEYDOWN:
            // Without the repeat check, holding F11 would flip the mode over and over.
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
                ToggleFullscreen();
                return true;
            }
            return false;
        default:
            return false;
    }
}

void Window::ToggleFullscreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes the bit of plain fullscreen, so the test matches both
    // modes and either one goes back to a window.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("fullscreen could not be toggled: ") + SDL_GetError());
    }
}

bool Window::drawsNowhere() const { return DrawsNowhere(SDL_GetCurrentVideoDriver()); }

int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

void Window::MakeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

}  // namespace qv
