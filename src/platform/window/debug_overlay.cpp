/*
 * Runs a small Dear ImGui panel from its own context, set up and torn down with the object. Events
 * only switch the panel on and off; Draw builds and renders a whole ImGui frame from the given
 * lines.
 */
#include "platform/window/debug_overlay.hpp"

#include <epoxy/gl.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include "platform/window/window.hpp"

namespace qv {

DebugOverlay::DebugOverlay(Window& window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // nothing written beside the game
    ImGui::StyleColorsDark();
    // The window's GL context must already be current here, as SDL is asked for the current one.
    ImGui_ImplSDL2_InitForOpenGL(window.sdlWindow(), SDL_GL_GetCurrentContext());
    ImGui_ImplOpenGL3_Init(window.isGles() ? "#version 300 es" : "#version 330 core");
}

// The backends go before the ImGui context they work with.
DebugOverlay::~DebugOverlay() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DebugOverlay::HandleEvent(const SDL_Event& event) {
    // Key repeats are ignored, so holding F3 toggles once.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F3 && event.key.repeat == 0) {
        shown_ = !shown_;
        return true;
    }
    return false;
}

void DebugOverlay::Draw(const std::vector<std::string>& lines) {
    // Leaving before any NewFrame call keeps ImGui's frame calls paired.
    if (!shown_) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.6f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoFocusOnAppearing |
                                   ImGuiWindowFlags_NoNav;
    if (ImGui::Begin("Quelvar debug", nullptr, flags)) {
        // Unformatted text keeps a percent sign in a line from being read as a format.
        for (const std::string& line : lines) ImGui::TextUnformatted(line.c_str());
    }
    // ImGui needs End after Begin whatever Begin returned.
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // The packaged backend is built for desktop GL and asks GL ES for what it lacks (the polygon
    // mode); those errors are its own, not the game's.
    while (glGetError() != GL_NO_ERROR) {
    }
}

}  // namespace qv
