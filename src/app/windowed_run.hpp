#pragma once
#include "app/command_line.hpp"
#include "app/run_session.hpp"
#include "engine/input/input_script.hpp"

#include <optional>

namespace qv {

class Input;

// The run in a window: SDL events feed `input`, every frame is drawn with OpenGL and presented,
// the sound goes to the sound card (or --audio-out), and the frames follow real time at the
// game's target rate until the window is closed or a command-line limit is met. With --screenshot
// the last frame is written as PNG; in a window that draws nowhere (SDL_VIDEODRIVER=offscreen)
// such a run steps the game by a fixed frame time at once, as a headless run does, so the picture
// does not depend on the machine's speed or load. The exit status: 0; 1 when no window, GL context, picture or
// dump could be made.
// A script, when given, plays into input after the window's own events of each frame.
int RunWindowed(const Options& options, Input& input, const GameSetUp& setUp, std::optional<InputScript> script);

}  // namespace qv
