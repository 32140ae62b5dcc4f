#pragma once
#include <string>
#include <vector>

#include <SDL2/SDL.h>

namespace qv {

class Window;

// A debug panel over the game, drawn with Dear ImGui into the window's GL context: the lines it
// is given (frame rate, frame statistics...). F3 shows and hides it; hidden, it costs nothing.
class DebugOverlay {
public:
    explicit DebugOverlay(Window& window);
    ~DebugOverlay();
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

    // F3 toggles the panel; true when the event was the overlay's alone.
    bool HandleEvent(const SDL_Event& event);
    bool shown() const { return shown_; }
    // Draws the panel over the frame when shown; call before the buffers are swapped.
    void Draw(const std::vector<std::string>& lines);

private:
    bool shown_ = false;
};

}  // namespace qv
