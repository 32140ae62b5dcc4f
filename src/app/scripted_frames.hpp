#pragma once
#include <optional>

#include "app/run_loop.hpp"
#include "engine/input/input_script.hpp"

namespace qv {

class Engine;
class Input;

// The headless frames: fixed 1/30 s steps that still open an input frame each time, so that
// widgets and touch areas see a quiet pointer (or a script's events).
class HeadlessFrameSource final : public FrameSource {
public:
    HeadlessFrameSource(Engine& engine, Input& input) : engine_(engine), input_(input) {}
    std::optional<double> NextFrame() override;

private:
    Engine& engine_;
    Input& input_;
};

// Plays a --script into each frame's input once the frame source has gathered its own events.
class ScriptedFrameSource final : public FrameSource {
public:
    ScriptedFrameSource(FrameSource& frames, Engine& engine, Input& input, InputScript script)
        : frames_(frames), engine_(engine), input_(input), script_(std::move(script)) {}
    std::optional<double> NextFrame() override;

private:
    FrameSource& frames_;
    Engine& engine_;
    Input& input_;
    InputScript script_;
};

}  // namespace qv
