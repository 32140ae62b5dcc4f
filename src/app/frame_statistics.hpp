#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "app/frame_cost.hpp"

namespace qv {

class Engine;

// What the frames of a run drew (draw calls, instances, triangles: mean and most) and where
// their time went: the shares of update, physics and render in the whole frame, and the game's
// own part of each frame (update, physics and the render gathering, not the backend's drawing)
// at the 99th percentile. The drawing figures are of the frames that were gathered (headless, one
// in a few; `gatheredFrames` counts them). Recording a frame allocates nothing.
class FrameStatistics {
public:
    void Add(const Engine& engine);

    // Fields for the dump's "perf" section.
    void AddTo(nlohmann::json& perf) const;
    // " drawCalls=... physicsShare=..." for a summary line.
    std::string SummaryFields() const;

    uint64_t frames() const { return frames_; }

private:
    struct Figure {
        double sum = 0;
        double most = 0;
        void Add(double v);
        double Mean(uint64_t n) const { return n ? sum / double(n) : 0.0; }
    };
    double Share(double part) const;

    uint64_t frames_ = 0;
    uint64_t gatheredFrames_ = 0;
    Figure drawCalls_, instances_, triangles_;
    double updateSeconds_ = 0, physicsSeconds_ = 0, renderSeconds_ = 0;
    FrameCostHistogram gameCost_;
};

}  // namespace qv
