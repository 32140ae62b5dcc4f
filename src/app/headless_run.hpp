#pragma once
#include <functional>

#include "app/command_line.hpp"

namespace qv {

class Engine;

// What the program puts into a new engine before the first frame: scenes, systems, content.
using GameSetUp = std::function<void(Engine&)>;

// The run with no window and no sound: fixed 1/30 s frames as fast as they go, until --frames,
// --seconds or --until (with --after-frames) is met or an interrupt comes, then the state dump.
// The exit status: 0, or 1 when the dump could not be written.
int RunHeadless(const Options& options, const GameSetUp& setUp);

}  // namespace qv
