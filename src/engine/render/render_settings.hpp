#pragma once
#include <optional>

#include <glm/glm.hpp>

namespace qv {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// How much of the look play draws, each a step up from the one before: the plain scene drawn at
// half the screen's resolution and stretched over it (the interface stays sharp), the same at a
// finer fraction, the plain scene at the screen's own, the glow besides, and the multisampling too.
enum class PlayLook { Coarser, Coarse, Plain, Glow, Full };

// The halo that emissive things (additive and "Glow" materials, lit emission) spread round
// themselves, blurred at a fraction of the screen's resolution.
struct GlowSettings {
    bool enabled = false;
    float intensity = 1;  // how much of the blurred light is added back
    int divisor = 4;      // the glow buffer's size as a fraction of the screen's
    int blurPasses = 2;   // each one a small blur in both directions at the buffer's size, widening the halo
};

// Scene-wide looks: the fog that blends far objects into the sky, the ambient light, the glow,
// the background's tint and the edge smoothing.
struct RenderSettings {
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    glm::vec4 ambientLight{0.2f, 0.2f, 0.2f, 1};

    GlowSettings glow;
    // A solid background graded from top to bottom of the screen: the top this much toward
    // white, the bottom as much toward the background's own deeper shade. 0 is flat.
    float backgroundGradient = 0;
    // Darkening of the solid background toward the screen's corners, 0 none.
    float vignette = 0;
    // Samples per pixel asked of the multisampled scene; the context may give fewer.
    int multisamples = 4;
    // The player's choice for slow machines: the glow and the multisampling step down, and a
    // software rasteriser draws the scene coarse.
    bool performanceSaving = false;
    // The coarse looks' scene resolutions as shares of the screen's, each way.
    float coarseScale = 2.0f / 3.0f;
    float coarserScale = 0.5f;
    // What play can afford as its frames measure it; unmeasured, the context's guess (the full
    // look on hardware, the plain one on a software rasteriser).
    std::optional<PlayLook> playLook;
    // A frame drawn once to be kept (a screenshot): multisampled and glowing even where that is
    // too slow for play.
    bool stillFrame = false;
};

// What the drawing context can do.
struct RenderLimits {
    int maxSamples = 1;
    // A software rasteriser shades every sample's worth of memory on the CPU: multisampling
    // costs it several times the frame and the glow's extra passes (each one waited for) a good
    // share of it, so its play starts with neither until the frames show room for them.
    bool software = false;
};

// What the backend draws for the settings within the limits: the asked sample count within what
// the context has (1 means none), the glow and the scene's resolution, all as far as the play look
// allows except in a still frame; performance saving turns the multisampling off and coarsens the
// glow by one step (a buffer half the size, one blur pass fewer), and on a software rasteriser,
// where the frame's cost is its pixels, the scene's resolution too.
struct RenderQuality {
    int samples = 1;
    float sceneScale = 1;  // of the screen's resolution, each way
    bool glow = false;
    int glowDivisor = 4;
    int blurPasses = 2;
    float glowIntensity = 1;
};
RenderQuality QualityFor(const RenderSettings& settings, const RenderLimits& limits);
// The look play starts with before its frames are measured: the whole look on hardware, the
// plain one on a software rasteriser.
PlayLook StartingPlayLook(const RenderLimits& limits);

}  // namespace qv
