#include "platform/gl/post_pass.hpp"

#include <algorithm>

#include "engine/render/renderer.hpp"
#include "platform/gl/shader_sources.hpp"

namespace qv {
namespace {

// The blur's nine taps reach 3.23 texels of their level each way.
constexpr float kBlurReachTexels = 3.25f;

}  // namespace

PostPass::~PostPass() {
    Resize(0, 0, 1, 0);
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertices_);
}

bool PostPass::Init(std::string& error) {
    using namespace ShaderSources;
    if (!blur_.Build("blur", kScreenVertex, kBlurFragment, error) ||
        !copy_.Build("copy", kScreenVertex, kCopyFragment, error) ||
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
    compose_.Use();
    compose_.Set("uScene", 0);
    compose_.Set("uGlow", 1);
    blur_.Use();
    blur_.Set("uSource", 0);
    copy_.Use();
    copy_.Set("uSource", 0);
    return true;
}

void PostPass::Resize(int width, int height, int divisor, int levels) {
    for (Level& l : levels_) {
        l.result.Free();
        l.across.Free();
        l.width = l.height = 0;
    }
    screenWidth_ = width;
    screenHeight_ = height;
    divisor_ = divisor;
    levelCount_ = std::clamp(levels, 0, kMaxLevels);
    int w = width, h = height;
    for (int i = 0; i < levelCount_; ++i) {
        w = std::max(w / (i == 0 ? divisor : 2), 1);
        h = std::max(h / (i == 0 ? divisor : 2), 1);
        Level& l = levels_[size_t(i)];
        l.width = w;
        l.height = h;
        l.result.Make(w, h, GL_LINEAR);
        l.across.Make(w, h, GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void PostPass::BeginGlow(int width, int height, int divisor, int levels) {
    divisor = std::max(divisor, 1);
    levels = std::clamp(levels, 1, kMaxLevels);
    if (width != screenWidth_ || height != screenHeight_ || divisor != divisor_ || levels != levelCount_) {
        Resize(width, height, divisor, levels);
    }
    const Level& first = levels_[0];
    glBindFramebuffer(GL_FRAMEBUFFER, first.result.fbo);
    glViewport(0, 0, first.width, first.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

float PostPass::GlowReach() const {
    // Level i's texels are divisor * 2^i pixels; the sources land a texel off at worst.
    float reach = float(divisor_);
    for (int i = 0; i < levelCount_; ++i) reach += kBlurReachTexels * float(divisor_ << i);
    return reach;
}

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

void PostPass::Blur(GLuint source, const Level& level, FrameStats& stats) {
    // Steps are in the level's own texels: reading a larger level halves it on the way.
    glViewport(0, 0, level.width, level.height);
    glBindFramebuffer(GL_FRAMEBUFFER, level.across.fbo);
    glBindTexture(GL_TEXTURE_2D, source);
    blur_.Set("uStep", glm::vec2(1.0f / float(level.width), 0));
    DrawScreen(stats);
    glBindFramebuffer(GL_FRAMEBUFFER, level.result.fbo);
    glBindTexture(GL_TEXTURE_2D, level.across.texture);
    blur_.Set("uStep", glm::vec2(0, 1.0f / float(level.height)));
    DrawScreen(stats);
}

void PostPass::BlurGlow(FrameStats& stats) {
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    blur_.Use();
    for (int i = 0; i < levelCount_; ++i) {
        Blur(levels_[size_t(i == 0 ? 0 : i - 1)].result.texture, levels_[size_t(i)], stats);
    }
    // The wider levels are summed into the first at its small size, so the screen reads one.
    if (levelCount_ > 1) {
        const Level& first = levels_[0];
        glBindFramebuffer(GL_FRAMEBUFFER, first.result.fbo);
        glViewport(0, 0, first.width, first.height);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        copy_.Use();
        for (int i = 1; i < levelCount_; ++i) {
            glBindTexture(GL_TEXTURE_2D, levels_[size_t(i)].result.texture);
            DrawScreen(stats);
        }
        glDisable(GL_BLEND);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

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
    glBindTexture(GL_TEXTURE_2D, glow ? levels_[0].result.texture : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneTexture);
    if (sceneTexture) {
        glDisable(GL_BLEND);
        DrawScreen(stats);
    } else {
        // The screen blend in the blend unit: glow + scene * (1 - glow).
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        rects_.clear();
        const glm::vec2 scale(2.0f / float(std::max(width, 1)), 2.0f / float(std::max(height, 1)));
        for (const glm::ivec4& r : glowRects) {
            rects_.push_back({float(r.x) * scale.x - 1, float(r.y) * scale.y - 1, float(r.z) * scale.x - 1,
                              float(r.w) * scale.y - 1});
        }
        DrawRects(rects_, stats);
    }
    glDepthMask(GL_TRUE);
}

}  // namespace qv
