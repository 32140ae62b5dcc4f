/*
 * Gathers per-frame costs during a run and turns them into a summary line and a JSON section.
 * FrameDone feeds the histogram and the frame statistics; both outputs read these, the wall clock
 * and the optional round counter without changing them, so they can be asked for at any point.
 */
#include "app/run_report.hpp"

#include <cstdio>

#include "engine/core/engine.hpp"
#include "engine/core/random_seed.hpp"

namespace qv {

namespace {
template <class T>
T Ask(const std::function<T()>& figure) {
    // Calling an empty std::function would throw, so a figure nobody filled in gives T's zero
    // instead.
    return figure ? figure() : T{};
}
}  // namespace

// Wall time starts here, so work between construction and the first frame lowers simFps. The
// rounds pointer is not owned and must outlive the report.
RunReport::RunReport(const Options& options, const RoundRestarts* rounds)
    : mode_(options.mode ? std::string(ModeName(*options.mode)) : std::string("menu")),
      rounds_(rounds),
      start_(std::chrono::steady_clock::now()) {}

void RunReport::FrameDone(Engine& engine) {
    costs_.Add(engine.lastSimulationSeconds());
    frameStats_.Add(engine);
}

double RunReport::PlaySeconds() const { return rounds_ ? rounds_->playSeconds() : 0.0; }

int RunReport::Rounds() const { return rounds_ ? rounds_->rounds() : 0; }

double RunReport::WallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

nlohmann::json RunReport::Perf() const {
    // Read once so that the rates agree with the wallSeconds beside them: 900 frames in 1.5 s give
    // a simFps of 600. A wall time of 0 gives rates of 0 rather than a division by zero.
    const double wall = WallSeconds();
    nlohmann::json perf = {
        {"frames", costs_.count()},
        {"wallSeconds", wall},
        {"simFps", wall > 0 ? double(costs_.count()) / wall : 0.0},
        {"p50_ms", costs_.PercentileMs(0.50)},
        {"p99_ms", costs_.PercentileMs(0.99)},
        {"max_ms", costs_.MaxMs()},
        {"playSeconds", PlaySeconds()},
        {"rounds", Rounds()},
        {"playSecondsPerWallSecond", wall > 0 ? PlaySeconds() / wall : 0.0},
    };
    frameStats_.AddTo(perf);
    return perf;
}

std::string RunReport::SummaryLine(const Engine& engine) const {
    const double wall = WallSeconds();
    char line[512];
    std::snprintf(line, sizeof line,
                  "run: mode=%s seed=%llu frames=%llu gameSeconds=%.2f distance=%.1f score=%lld gems=%lld "
                  "wispsDestroyed=%lld wallSeconds=%.2f simFps=%.0f p50_ms=%.3f p99_ms=%.3f max_ms=%.3f "
                  "playSeconds=%.2f rounds=%d playPerWall=%.1f",
                  mode_.c_str(), static_cast<unsigned long long>(ProgramSeed()),
                  static_cast<unsigned long long>(costs_.count()), engine.time().time, Ask(RunFigures::distance),
                  Ask(RunFigures::score), Ask(RunFigures::gems), Ask(RunFigures::wispsDestroyed), wall,
                  wall > 0 ? double(costs_.count()) / wall : 0.0, costs_.PercentileMs(0.50),
                  costs_.PercentileMs(0.99), costs_.MaxMs(), PlaySeconds(), Rounds(),
                  wall > 0 ? PlaySeconds() / wall : 0.0);
    // Appended as a string, so the statistics do not count against the fixed buffer above.
    return line + frameStats_.SummaryFields();
}

}  // namespace qv
