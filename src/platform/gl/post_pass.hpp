#pragma once
#include <array>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "platform/gl/render_texture.hpp"
#include "platform/gl/shader_program.hpp"

namespace qv {

struct FrameStats;

// What follows the scene: the glow buffer that emissive things are drawn into at a fraction of
// the screen's size, its blur (one or more passes of a small two-dimensional kernel at that size,
// each a single draw: a software rasteriser waits for every pass that reads the one before, so
// their number costs more than their taps), and the screen's composition (the resolved scene,
// the glow laid on it). Also draws rectangles of the screen for the other full-screen steps.
class PostPass {
public:
    PostPass() = default;
    PostPass(const PostPass&) = delete;
    PostPass& operator=(const PostPass&) = delete;
    ~PostPass();

    bool Init(std::string& error);

    // Binds the glow buffer for a screen of that size, cleared to black and its depth to the
    // far plane, with its viewport set; the caller draws what hides the glow into the depth, then
    // the emissive sources tested against it.
    void BeginGlow(int width, int height, int divisor, int passes);
    // How far in screen pixels the blur spreads a glowing pixel.
    float GlowReach() const;
    // Blurs the sources.
    void BlurGlow(FrameStats& stats);
    // Onto the screen's frame buffer (bound, its viewport set): with a scene texture, the whole
    // screen from it, with this frame's glow when glow is set; without one, the glow alone blended
    // onto the scene already there, over the given pixel rectangles (x0, y0, x1, y1 from the
    // bottom left) only.
    void Compose(GLuint sceneTexture, bool glow, float glowIntensity, const std::vector<glm::ivec4>& glowRects,
                 int width, int height, FrameStats& stats);

    // Draws the whole bound frame buffer with the current program.
    void DrawScreen(FrameStats& stats);

private:
    void Resize(int width, int height, int divisor);
    // Rectangles in normalised screen coordinates (x0, y0, x1, y1).
    void DrawRects(const std::vector<glm::vec4>& rects, FrameStats& stats);

    ShaderProgram blur_, compose_;
    GLuint vao_ = 0, vertices_ = 0;
    std::vector<glm::vec2> staging_;
    std::vector<glm::vec4> rects_;
    // The sources are drawn into buffers_[0]; each blur pass reads one buffer and writes the
    // other, and the last one written is the glow.
    std::array<RenderTexture, 2> buffers_{};
    GLuint sourceDepth_ = 0;  // buffers_[0]'s depth, for the sources' pass
    int glowBuffer_ = 0;
    int passes_ = 1;
    int bufferWidth_ = 0, bufferHeight_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0, divisor_ = 1;
};

}  // namespace qv
