#pragma once
#include "app/command_line.hpp"
#include "app/run_session.hpp"
#include "engine/input/input_script.hpp"

#include <optional>

namespace qv {

class Input;

// The run with no window and no sound: fixed 1/30 s frames as fast as they go, until --frames,
// --seconds or --until (with --after-frames) is met or an interrupt comes, then the state dump.
// The exit status: 0, or 1 when the dump could not be written.
// A script, when given, plays into input frame by frame.
int RunHeadless(const Options& options, Input& input, const GameSetUp& setUp, std::optional<InputScript> script);

}  // namespace qv
