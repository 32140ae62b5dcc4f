#pragma once
#include <cstdint>

namespace qv {

// The engine clocks, read by everything that runs in a frame.
struct Time {
    static constexpr double kBaseFixedStep = 0.02;

    double time = 0;               // scaled game time since start
    double deltaTime = 0;          // scaled; the fixed step length while inside a physics step
    double unscaledTime = 0;       // real time since start
    double unscaledDeltaTime = 0;
    double fixedTime = 0;          // game time of the last physics step
    double fixedDeltaTime = kBaseFixedStep;  // follows the time scale: timeScale * 0.02
    double timeScale = 1;
    double maximumDeltaTime = 1.0 / 3.0;  // a longer frame is cut short so physics cannot spiral
    uint64_t frameCount = 0;
    int targetFrameRate = 30;
    bool inFixedStep = false;

    // The clock of the running engine.
    static Time& Get();
};

}  // namespace qv
