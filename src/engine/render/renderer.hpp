#pragma once
#include <cstdint>

#include "engine/render/render_settings.hpp"

namespace qv {

struct RenderFrame;
struct Texture;

struct FrameStats {
    int drawCalls = 0;
    int64_t triangles = 0;
    int64_t instances = 0;  // mesh instances and particles drawn
};

// What a frame costs when each batch of the frame is one draw call, a sky-box camera's sky is one
// more, and the interface is one call per run of quads with the same texture (the rule every
// backend follows).
FrameStats CountFrame(const RenderFrame& frame);

// A drawing backend: the GL renderer in a window, the null renderer headless.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(const RenderFrame& frame) = 0;
    virtual const FrameStats& stats() const = 0;
    // The last frame's pixels as RGBA rows from the top; false when there are none (headless).
    virtual bool ReadFrame(Texture& /*out*/) { return false; }
    // What the drawing context can do; none draws no samples and is no software rasteriser.
    virtual RenderLimits limits() const { return {}; }
};

// Draws nothing and counts what would have been drawn.
class NullRenderer : public Renderer {
public:
    void Render(const RenderFrame& frame) override { stats_ = CountFrame(frame); }
    const FrameStats& stats() const override { return stats_; }

private:
    FrameStats stats_;
};

}  // namespace qv
