#pragma once
#include <chrono>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/command_line.hpp"
#include "app/frame_cost.hpp"
#include "app/frame_statistics.hpp"
#include "app/round_restarts.hpp"
#include "app/run_loop.hpp"

namespace qv {

// The game's own figures of the run so far, asked for at the end of a run. The subsystems that
// keep them fill these in; an empty one reads 0.
struct RunFigures {
    static inline std::function<double()> distance;
    static inline std::function<long long()> score;
    static inline std::function<long long()> gems;
    static inline std::function<long long()> wispsDestroyed;
};

// Watches every frame's simulation cost (update and physics, without drawing) and, at the end,
// gives the one-line summary of a headless run and the "perf" section of the state dump.
class RunReport final : public FrameSink {
public:
    // rounds: the run's rounds and seconds of play, where it keeps them.
    explicit RunReport(const Options& options, const RoundRestarts* rounds = nullptr);

    void FrameDone(Engine& engine) override;

    // mode, seed, frames, game seconds, distance, score, gems, wisps destroyed, wall seconds,
    // simulated frames per wall second and the frame cost at the median, the 99th percentile and
    // the maximum; then the game seconds of play, the rounds and play seconds per wall second;
    // then what the frames drew and the shares of their time (FrameStatistics).
    std::string SummaryLine(const Engine& engine) const;
    nlohmann::json Perf() const;

private:
    double WallSeconds() const;
    double PlaySeconds() const;
    int Rounds() const;

    std::string mode_;
    const RoundRestarts* rounds_;
    std::chrono::steady_clock::time_point start_;
    FrameCostHistogram costs_;
    FrameStatistics frameStats_;
};

}  // namespace qv
