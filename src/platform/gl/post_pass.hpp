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
// the screen's size, its blur into up to three ever wider levels summed back into the first, and
// the screen's composition (the resolved scene, the glow laid on it). Also draws rectangles of
// the screen for the other full-screen steps.
class PostPass {
public:
    static constexpr int kMaxLevels = 3;

    PostPass() = default;
    PostPass(const PostPass&) = delete;
    PostPass& operator=(const PostPass&) = delete;
    ~PostPass();

    bool Init(std::string& error);

    // Binds the glow buffer for a screen of that size, cleared to black with its viewport set;
    // the caller draws the emissive sources next.
    void BeginGlow(int width, int height, int divisor, int levels);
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
    struct Level {
        RenderTexture result, across;  // across holds the horizontal blur on the way to result
        int width = 0, height = 0;
    };
    void Resize(int width, int height, int divisor, int levels);
    void Blur(GLuint source, const Level& level, FrameStats& stats);
    // Rectangles in normalised screen coordinates (x0, y0, x1, y1).
    void DrawRects(const std::vector<glm::vec4>& rects, FrameStats& stats);

    ShaderProgram blur_, copy_, compose_;
    GLuint vao_ = 0, vertices_ = 0;
    std::vector<glm::vec2> staging_;
    std::vector<glm::vec4> rects_;
    std::array<Level, kMaxLevels> levels_{};
    int levelCount_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0, divisor_ = 1;
};

}  // namespace qv
