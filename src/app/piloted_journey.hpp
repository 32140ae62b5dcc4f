#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/command_line.hpp"
#include "app/frame_cost.hpp"
#include "app/round_restarts.hpp"
#include "engine/input/input.hpp"

namespace qv {

class Engine;
class RunSession;
class HeadlessFrameSource;

// A long headless Journey (or another flight mode) flown by the pilot, for benchmarks and the soak:
// the game set up as the program sets it up, and a new round started, as the restart button starts
// it, once a round has been over for a few seconds, so the whole run is play. Optionally held at a
// difficulty level.
class PilotedJourney {
public:
    struct Settings {
        uint64_t seed = 7;
        std::filesystem::path dataDir;  // a fresh store for the run
        std::optional<int> level;       // hold the difficulty at this level
        bool warmPools = true;          // false: the pools grow on demand only (to measure them)
        StartMode mode = StartMode::Journey;
    };
    explicit PilotedJourney(const Settings& settings);
    ~PilotedJourney();

    Engine& engine();
    // One 1/30 s frame; once the Journey plays its simulation cost goes into costs().
    void Frame();
    // Frames until seconds of Journey play have passed since its scene arrived.
    void Play(double seconds);

    bool inJourney() const;
    double journeySeconds() const;
    int restarts() const { return rounds_.rounds() > 1 ? rounds_.rounds() - 1 : 0; }
    double distanceFlown() const { return distanceFlown_ + roundDistance_; }  // every round's, summed
    const FrameCostHistogram& costs() const { return *costs_; }
    void ResetCosts();

private:
    void AfterFrame();

    Settings settings_;
    Input input_;
    std::unique_ptr<RunSession> session_;
    std::unique_ptr<HeadlessFrameSource> frames_;
    std::unique_ptr<FrameCostHistogram> costs_;
    std::optional<double> journeyStart_;
    RoundRestarts rounds_;
    double distanceFlown_ = 0;
    double roundDistance_ = 0;
};

}  // namespace qv
