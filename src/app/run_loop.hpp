#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qv {

class Engine;

// Where a run's frames come from: the input of each frame and the real time it covers.
class FrameSource {
public:
    virtual ~FrameSource() = default;
    // Gathers this frame's input and returns the real seconds it covers, or nothing when the
    // run must end (the window was closed).
    virtual std::optional<double> NextFrame() = 0;
};

// What is done with each finished frame: draw and present it, capture it, mix its sound.
class FrameSink {
public:
    virtual ~FrameSink() = default;
    virtual void FrameDone(Engine& engine) = 0;
};

// The headless source: every frame is the same length and nothing is waited for.
class FixedFrameSource final : public FrameSource {
public:
    static constexpr double kFrameTime = 1.0 / 30.0;
    explicit FixedFrameSource(double frameTime = kFrameTime) : frameTime_(frameTime) {}
    std::optional<double> NextFrame() override { return frameTime_; }

private:
    double frameTime_;
};

// Drives the engine one frame after another until a limit is reached, a stop check asks for the
// end, a stop is requested or the source ends the run.
class RunLoop {
public:
    RunLoop(Engine& engine, FrameSource& source) : engine_(engine), source_(source) {}

    void AddSink(FrameSink& sink) { sinks_.push_back(&sink); }
    // Stop after this many frames of this run.
    void SetFrameLimit(uint64_t frames) { frameLimit_ = frames; }
    // Stop once the engine's real clock (headless: 1/30 s a frame) has run this long, counted
    // from the origin's answer on that clock (from the start when there is none; never while the
    // origin answers nothing yet). The real clock goes on through pauses, so a paused game (a
    // game-over panel) still ends its run.
    void SetTimeLimit(double seconds, std::function<std::optional<double>()> origin = {}) {
        timeLimit_ = seconds;
        timeOrigin_ = std::move(origin);
    }
    // Stop framesAfter frames after the check, asked after every frame, first holds.
    void AddStopCheck(std::function<bool()> check, uint64_t framesAfter = 0);
    // Ends the run before the next frame; safe from a signal handler.
    void RequestStop() { stopRequested_ = true; }

    // The number of frames run.
    uint64_t Run();

private:
    struct StopCheck {
        std::function<bool()> check;
        uint64_t framesAfter = 0;
        std::optional<uint64_t> metAtFrame;
    };
    bool ShouldStop();

    Engine& engine_;
    FrameSource& source_;
    std::vector<FrameSink*> sinks_;
    std::optional<uint64_t> frameLimit_;
    std::optional<double> timeLimit_;
    std::function<std::optional<double>()> timeOrigin_;
    std::vector<StopCheck> stopChecks_;
    std::atomic<bool> stopRequested_{false};
    uint64_t framesRun_ = 0;
};

}  // namespace qv
