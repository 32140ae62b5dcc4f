#pragma once
#include "app/command_line.hpp"
#include "app/run_session.hpp"

namespace qv {

class Input;

// The game as a player gets it: the engine's servers (physics, tweens, widgets, rendering,
// sound), every template and scene, the command line's start-up wishes, then the loading scene.
GameSetUp GameSetUpFor(const Options& options, Input& input);

}  // namespace qv
