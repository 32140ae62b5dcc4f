/*
 * Gives the scene an offscreen buffer with samples, a reduced size or both, and brings the result
 * back for the screen. A frame calls Begin and, when that returns true, draws, then calls Resolve,
 * and after that either samples the texture or calls Stretch. The buffers are kept between frames
 * and remade when the size or sample count changes. A failed Make lowers maxSamples_ or clears
 * canScale_, which Begin consults first on later frames. A GL context must be current from
 * construction to destruction.
 */
#include "platform/gl/scene_target.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace qv {

SceneTarget::SceneTarget() {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // At least 1, so that clamping a request to it never yields zero samples.
    maxSamples_ = std::max(int(most), 1);
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    rendererName_ = name ? name : "";
    // Matched as substrings, because a renderer string can carry more than the bare name, such as
    // version details.
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"}) {
        software_ = software_ || rendererName_.find(software) != std::string::npos;
    }
}

void SceneTarget::TellSoftware(int asked) {
    if (toldSoftware_) return;
    toldSoftware_ = true;
    // Sets the message directly instead of through FallBack, which would log this expected choice
    // as a warning.
    fallBack_ = "off in play on the software rasteriser (" + rendererName_ + "), where " + std::to_string(asked) +
                "x multisampling costs several times the frame and the glow more than a frame has left; still "
                "frames (screenshots) keep them";
    Log::Info("multisampling and glow: " + fallBack_);
}

SceneTarget::~SceneTarget() { Release(); }

void SceneTarget::Release() {
    glDeleteFramebuffers(1, &multiFbo_);
    glDeleteRenderbuffers(1, &colorBuffer_);
    glDeleteRenderbuffers(1, &depthBuffer_);
    resolved_.Free();
    multiFbo_ = colorBuffer_ = depthBuffer_ = 0;
    // A zero size matches no request, as Begin asks for at least 1x1, so the next Begin has to
    // make the buffers again.
    width_ = height_ = samples_ = 0;
}

void SceneTarget::FallBack(const std::string& why) {
    fallBack_ = why;
    Log::Warning("multisampling: " + why);
}

void SceneTarget::TellClamped(int asked) {
    if (toldClamp_) return;
    toldClamp_ = true;
    FallBack(std::to_string(asked) + "x asked, the context gives at most " + std::to_string(maxSamples_) + "x; using " +
             std::to_string(maxSamples_) + "x");
}

bool SceneTarget::Begin(int width, int height, int samples, float scale) {
    // Both limits apply before the early return: a request for 4x at full scale after
    // multisampling has failed becomes 1x and draws straight to the screen.
    samples = std::min(samples, maxSamples_);
    if (!canScale_) scale = 1;
    if (samples <= 1 && scale >= 1) return false;
    samples = std::max(samples, 1);
    // Rounded to the nearest pixel and kept at 1 or more: 1280x720 at a scale of 0.5 gives
    // 640x360.
    const int w = std::max(int(std::lround(float(width) * scale)), 1);
    const int h = std::max(int(std::lround(float(height) * scale)), 1);
    if ((w != width_ || h != height_ || samples != samples_) && !Make(w, h, samples)) {
        // Make records the new size before it knows the outcome, so a failure must be released, or
        // the next Begin would take the broken buffers for a match.
        Release();
        Failed(samples);
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, samples > 1 ? multiFbo_ : resolved_.fbo);
    glViewport(0, 0, w, h);
    return true;
}

void SceneTarget::Failed(int samples) {
    // Samples are given up first. If a scaled, multisampled buffer fails, the next Begin still
    // tries the scale with one sample, and only a failure there turns scaling off.
    if (samples > 1) {
        maxSamples_ = 1;
        FallBack("the driver cannot complete a " + std::to_string(samples) + "x frame buffer; drawing without it");
    } else {
        canScale_ = false;
        FallBack("the driver cannot complete a frame buffer for the coarse scene; drawing it at the screen's resolution");
    }
}

bool SceneTarget::Make(int width, int height, int samples) {
    Release();
    width_ = width;
    height_ = height;
    samples_ = samples;
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    // Zero samples asks for ordinary single-sample storage, which the depth needs to match the
    // plain texture it is attached beside.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH_COMPONENT24, width, height);
    bool multiComplete = true;
    if (samples > 1) {
        glGenRenderbuffers(1, &colorBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glGenFramebuffers(1, &multiFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, multiFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
        multiComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    // Linear, so that a scene smaller than the screen is stretched over it smoothly (at the
    // screen's size every pixel reads its own texel, as nearest would).
    resolved_.Make(width, height, GL_LINEAR);
    // Without samples the scene is drawn straight into the texture, with the depth beside it.
    if (samples <= 1) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    // Checks resolved_'s frame buffer, which its Make left bound.
    const bool resolveComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return multiComplete && resolveComplete && glGetError() == GL_NO_ERROR;
}

void SceneTarget::Resolve() {
    GLuint drawn = resolved_.fbo;
    if (samples_ > 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multiFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.fbo);
        // Equal rectangles, because a multisample resolve cannot be relied on to scale as well;
        // any stretching is left to a later step.
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        drawn = multiFbo_;
    }
    // The samples and the depth are not needed once resolved: telling the driver saves it
    // keeping them.
    const GLenum attachments[] = {GL_DEPTH_ATTACHMENT, GL_COLOR_ATTACHMENT0};
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
    // Depth comes first in the list, so a count of 1 drops it alone and keeps the colour, which
    // without samples is the finished texture.
    glInvalidateFramebuffer(GL_FRAMEBUFFER, samples_ > 1 ? 2 : 1, attachments);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Needs Resolve to have run first, since it reads the texture's frame buffer and not the
// multisampled one.
void SceneTarget::Stretch(int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace qv
