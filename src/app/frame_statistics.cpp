/*
 * Accumulates timings and drawing figures frame by frame and turns them into means, maxima and
 * shares only when asked. Add reads the engine's values for its last frame, so it has to be called
 * once after each frame. Times are summed over every frame added, while drawing figures are
 * averaged over the gathered ones alone.
 */
#include "app/frame_statistics.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/core/engine.hpp"
#include "engine/render/render_scene.hpp"

namespace qv {

// The number of samples is not kept here but passed to Mean, so the three figures share one count.
void FrameStatistics::Figure::Add(double v) {
    sum += v;
    most = std::max(most, v);
}

void FrameStatistics::Add(const Engine& engine) {
    ++frames_;
    const double physics = engine.lastPhysicsSeconds();
    // Simulation time includes physics, so it is taken out to avoid counting it twice: 5 ms with 2
    // ms of physics leaves 3 ms of update.
    updateSeconds_ += engine.lastSimulationSeconds() - physics;
    physicsSeconds_ += physics;
    renderSeconds_ += engine.lastRenderSeconds();
    double gather = 0;
    if (const RenderScene* scene = RenderScene::Of(engine)) {
        if (scene->gatheredLastFrame()) {
            ++gatheredFrames_;
            const FrameStats& drawn = scene->lastStats();
            drawCalls_.Add(drawn.drawCalls);
            instances_.Add(double(drawn.instances));
            triangles_.Add(double(drawn.triangles));
        }
        gather = scene->lastGatherSeconds();
    }
    // Physics is already inside the simulation time, so only gathering is added.
    gameCost_.Add(engine.lastSimulationSeconds() + gather);
}

double FrameStatistics::Share(double part) const {
    const double whole = updateSeconds_ + physicsSeconds_ + renderSeconds_;
    // Sums of 6, 2 and 2 seconds give shares of 0.6, 0.2 and 0.2; before any time is recorded the
    // share is 0.
    return whole > 0 ? part / whole : 0.0;
}

void FrameStatistics::AddTo(nlohmann::json& perf) const {
    perf["gatheredFrames"] = gatheredFrames_;
    perf["drawCalls"] = drawCalls_.Mean(gatheredFrames_);
    perf["drawCallsMax"] = drawCalls_.most;
    perf["instances"] = instances_.Mean(gatheredFrames_);
    perf["instancesMax"] = instances_.most;
    perf["triangles"] = triangles_.Mean(gatheredFrames_);
    perf["trianglesMax"] = triangles_.most;
    perf["updateShare"] = Share(updateSeconds_);
    perf["physicsShare"] = Share(physicsSeconds_);
    perf["renderShare"] = Share(renderSeconds_);
    perf["gameP99_ms"] = gameCost_.PercentileMs(0.99);
}

std::string FrameStatistics::SummaryFields() const {
    char text[256];
    // snprintf cuts the text to the buffer and still terminates it.
    std::snprintf(text, sizeof text,
                  " drawCalls=%.1f drawCallsMax=%.0f instances=%.0f triangles=%.0f updateShare=%.2f physicsShare=%.2f "
                  "renderShare=%.2f gameP99_ms=%.3f",
                  drawCalls_.Mean(gatheredFrames_), drawCalls_.most, instances_.Mean(gatheredFrames_),
                  triangles_.Mean(gatheredFrames_),
                  Share(updateSeconds_), Share(physicsSeconds_), Share(renderSeconds_), gameCost_.PercentileMs(0.99));
    return text;
}

}  // namespace qv
