/*
 * Runs frames in a fixed order: stop conditions, the source's input and frame time, the engine's
 * tick, then the sinks in the order they were added. Conditions are tested before the first frame
 * too, so a frame limit of 0 runs none.
 */
#include "app/run_loop.hpp"

#include <utility>

#include "engine/core/engine.hpp"

namespace qv {

namespace {
// The clock adds up 1/30 s steps; without the slack, 30 frames could fall a hair short of 1 s.
constexpr double kTimeSlack = 1e-9;
}  // namespace

void RunLoop::AddStopCheck(std::function<bool()> check, uint64_t framesAfter) {
    stopChecks_.push_back({std::move(check), framesAfter, std::nullopt});
}

bool RunLoop::ShouldStop() {
    if (stopRequested_) return true;
    if (frameLimit_ && framesRun_ >= *frameLimit_) return true;
    if (timeLimit_) {
        const std::optional<double> origin = timeOrigin_ ? timeOrigin_() : std::optional<double>(0.0);
        if (origin && engine_.time().unscaledTime - *origin + kTimeSlack >= *timeLimit_) return true;
    }
    bool stop = false;
    for (StopCheck& s : stopChecks_) {
        // The first frame a check holds is kept, even if it later turns false: met at frame 10
        // with framesAfter 5, it stops at 15. The loop has no early exit, so every check is asked.
        if (!s.metAtFrame && s.check()) s.metAtFrame = framesRun_;
        if (s.metAtFrame && framesRun_ - *s.metAtFrame >= s.framesAfter) stop = true;
    }
    return stop;
}

uint64_t RunLoop::Run() {
    while (!ShouldStop()) {
        const std::optional<double> frameTime = source_.NextFrame();
        if (!frameTime) break;
        engine_.Tick(*frameTime);
        ++framesRun_;
        for (FrameSink* sink : sinks_) sink->FrameDone(engine_);
    }
    return framesRun_;
}

}  // namespace qv
