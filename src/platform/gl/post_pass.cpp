/*
 * Makes the glow halo and puts it on the screen together with the scene. BeginGlow binds and
 * clears a reduced buffer for the caller to draw glowing things into, BlurGlow widens them by
 * passing the image back and forth between two buffers, and Compose draws the result. The calls
 * must come in that order, since glowBuffer_ tracks which buffer holds the newest image and
 * BeginGlow resets it. The blur and composition draws share one vertex buffer, refilled for each
 * draw.
 */
#include "platform/gl/post_pass.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.hpp"
#include "platform/gl/shader_sources.hpp"

namespace qv {
namespace {

// Each blur pass reads this many texels further off than the one before (so the halo widens
// fast without gaps: the first pass has already smoothed what the next one skips).
constexpr float kBlurStep = 1.2f;

// How far pass i (from 0) reads each way, in texels: its off-centre reads and the texel their
// bilinear filter reaches past them.
float PassReach(int i) { return std::floor(kBlurStep * float(i + 1)) + 1; }

}  // namespace

PostPass::~PostPass() {
    // A zero size makes Resize free the buffers and return before making new ones.
    Resize(0, 0, 1);
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertices_);
}

bool PostPass::Init(std::string& error) {
    using namespace ShaderSources;
    if (!blur_.Build("blur", kScreenVertex, kBlurFragment, error) ||
        !compose_.Build("compose", kScreenVertex, kComposeFragment, error)) {
        return false;
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glBindVertexArray(0);
    // The sampler units are set once here and must match the units BlurGlow and Compose bind their
    // textures to.
    compose_.Use();
    compose_.Set("uScene", 0);
    compose_.Set("uGlow", 1);
    blur_.Use();
    blur_.Set("uSource", 0);
    return true;
}

// Frees the old buffers first, then makes new ones unless the size is empty. The division rounds
// down but never below one texel: 1920x1080 with divisor 4 gives 480x270, and a width of 3 gives
// 1.
void PostPass::Resize(int width, int height, int divisor) {
    for (RenderTexture& b : buffers_) b.Free();
    glDeleteRenderbuffers(1, &sourceDepth_);
    sourceDepth_ = 0;
    screenWidth_ = width;
    screenHeight_ = height;
    divisor_ = divisor;
    bufferWidth_ = bufferHeight_ = 0;
    if (width <= 0 || height <= 0) return;
    bufferWidth_ = std::max(width / divisor, 1);
    bufferHeight_ = std::max(height / divisor, 1);
    for (RenderTexture& b : buffers_) b.Make(bufferWidth_, bufferHeight_, GL_LINEAR);
    glGenRenderbuffers(1, &sourceDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, sourceDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, bufferWidth_, bufferHeight_);
    // Only buffer 0 gets a depth attachment, because the glow sources are drawn there; the blur
    // passes run without a depth test.
    glBindFramebuffer(GL_FRAMEBUFFER, buffers_[0].fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sourceDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Reuses the buffers while size and divisor stay the same. Divisor and passes are raised to at
// least 1, which also keeps Resize from dividing by zero. Buffer 0 is left bound, with its own
// viewport, for the caller's draws.
void PostPass::BeginGlow(int width, int height, int divisor, int passes) {
    divisor = std::max(divisor, 1);
    passes_ = std::max(passes, 1);
    if (width != screenWidth_ || height != screenHeight_ || divisor != divisor_) Resize(width, height, divisor);
    glowBuffer_ = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, buffers_[0].fbo);
    glViewport(0, 0, bufferWidth_, bufferHeight_);
    glClearColor(0, 0, 0, 1);
    // glClear obeys the depth mask, so with writes off the old depth would survive and hide new
    // sources.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// How far, in screen pixels, the halo can spread from a source. It uses the divisor and passes of
// the last BeginGlow, so call it after that. With 3 passes the reaches are 2, 3 and 4 texels, plus
// 1 makes 10; at divisor 4 that is 40 pixels.
float PostPass::GlowReach() const {
    // The buffer's texels are divisor pixels; the sources land a texel off at worst.
    float texels = 1;
    for (int i = 0; i < passes_; ++i) texels += PassReach(i);
    return float(divisor_) * texels;
}

// Each rectangle holds two opposite corners (x, y) and (z, w) in clip space and becomes two
// triangles sharing a diagonal. The caller must have its program in use.
void PostPass::DrawRects(const std::vector<glm::vec4>& rects, FrameStats& stats) {
    staging_.clear();
    for (const glm::vec4& r : rects) {
        staging_.insert(staging_.end(), {{r.x, r.y}, {r.z, r.y}, {r.z, r.w}, {r.x, r.y}, {r.z, r.w}, {r.x, r.w}});
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(staging_.size() * sizeof(glm::vec2)), staging_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(staging_.size()));
    ++stats.drawCalls;
    stats.triangles += int64_t(rects.size() * 2);
}

void PostPass::DrawScreen(FrameStats& stats) {
    rects_.assign(1, glm::vec4(-1, -1, 1, 1));
    DrawRects(rects_, stats);
}

// Leaves the viewport at the glow buffer's size, and Compose sets none, so the screen's viewport
// has to be set in between.
void PostPass::BlurGlow(FrameStats& stats) {
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    blur_.Use();
    glViewport(0, 0, bufferWidth_, bufferHeight_);
    for (int i = 0; i < passes_; ++i) {
        // The step grows with each pass, 1.2 texels and then 2.4, and is divided by the buffer
        // size to become texture coordinates: 1.2 texels of 480 are 0.0025.
        blur_.Set("uStep", glm::vec2(kBlurStep * float(i + 1)) / glm::vec2(float(bufferWidth_), float(bufferHeight_)));
        glBindTexture(GL_TEXTURE_2D, buffers_[size_t(glowBuffer_)].texture);
        // Switches after binding the source and before binding the target, as a texture must not
        // be read while it is drawn into. Afterwards the index names the buffer just written.
        glowBuffer_ = 1 - glowBuffer_;
        glBindFramebuffer(GL_FRAMEBUFFER, buffers_[size_t(glowBuffer_)].fbo);
        DrawScreen(stats);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// With a scene texture, scene and glow are combined in one full-screen draw. Without one, the
// scene must already be in the bound framebuffer and only the glow's rectangles are blended over
// it; no glow or no rectangles then means nothing to do.
void PostPass::Compose(GLuint sceneTexture, bool glow, float glowIntensity, const std::vector<glm::ivec4>& glowRects,
                       int width, int height, FrameStats& stats) {
    if (!sceneTexture && (!glow || glowRects.empty())) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    compose_.Use();
    compose_.Set("uHasScene", sceneTexture ? 1 : 0);
    compose_.Set("uHasGlow", glow ? 1 : 0);
    compose_.Set("uGlowIntensity", glowIntensity);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glow ? buffers_[size_t(glowBuffer_)].texture : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneTexture);
    if (sceneTexture) {
        glDisable(GL_BLEND);
        DrawScreen(stats);
    } else {
        // The screen blend in the blend unit: glow + scene * (1 - glow).
        glEnable(GL_BLEND);
        // Bright areas saturate gently instead of clipping: glow 0.5 over scene 0.6 gives 0.5 +
        // 0.6 * 0.5 = 0.8.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        rects_.clear();
        // Maps pixel corners to clip space, with y counted from the bottom: at width 800 the scale
        // is 0.0025, so x 200 becomes -0.5 and x 800 becomes 1.
        const glm::vec2 scale(2.0f / float(std::max(width, 1)), 2.0f / float(std::max(height, 1)));
        for (const glm::ivec4& r : glowRects) {
            rects_.push_back({float(r.x) * scale.x - 1, float(r.y) * scale.y - 1, float(r.z) * scale.x - 1,
                              float(r.w) * scale.y - 1});
        }
        DrawRects(rects_, stats);
    }
    // Turned back on because later depth clears would otherwise have no effect. Depth test and
    // culling stay off for the caller to set.
    glDepthMask(GL_TRUE);
}

}  // namespace qv
