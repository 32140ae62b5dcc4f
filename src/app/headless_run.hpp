#pragma once
#include "app/command_line.hpp"
#include "app/run_session.hpp"

namespace qv {

// The run with no window and no sound: fixed 1/30 s frames as fast as they go, until --frames,
// --seconds or --until (with --after-frames) is met or an interrupt comes, then the state dump.
// The exit status: 0, or 1 when the dump could not be written.
int RunHeadless(const Options& options, const GameSetUp& setUp);

}  // namespace qv
