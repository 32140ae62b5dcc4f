#pragma once
#include "app/command_line.hpp"
#include "engine/core/engine_system.hpp"

namespace qv {

class Engine;

// --mode: once the main menu has started, presses what the menu's play button presses for that
// mode (the mode's start, then the pause that the mode scene's reset lifts), exactly once.
class ModeLauncher : public EngineSystem {
public:
    ModeLauncher(Engine& engine, StartMode mode) : engine_(engine), mode_(mode) {}
    void OnFrame() override;

private:
    Engine& engine_;
    StartMode mode_;
    int menuFrames_ = 0;
    bool launched_ = false;
};

}  // namespace qv
