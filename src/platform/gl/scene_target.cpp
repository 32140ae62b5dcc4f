#include "platform/gl/scene_target.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace qv {

SceneTarget::SceneTarget() {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    maxSamples_ = std::max(int(most), 1);
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    rendererName_ = name ? name : "";
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"}) {
        software_ = software_ || rendererName_.find(software) != std::string::npos;
    }
}

void SceneTarget::TellSoftware(int asked) {
    if (toldSoftware_) return;
    toldSoftware_ = true;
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

bool SceneTarget::Begin(int width, int height, int samples) {
    samples = std::min(samples, maxSamples_);
    if (samples <= 1) return false;
    if ((width != width_ || height != height_ || samples != samples_) && !Make(width, height, samples)) {
        Release();
        maxSamples_ = 1;
        FallBack("the driver cannot complete a " + std::to_string(samples) + "x frame buffer; drawing without it");
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, multiFbo_);
    return true;
}

bool SceneTarget::Make(int width, int height, int samples) {
    Release();
    width_ = width;
    height_ = height;
    samples_ = samples;
    glGenRenderbuffers(1, &colorBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &multiFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, multiFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    const bool multiComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    resolved_.Make(width, height, GL_NEAREST);
    const bool resolveComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return multiComplete && resolveComplete && glGetError() == GL_NO_ERROR;
}

void SceneTarget::Resolve() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multiFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.fbo);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The samples are not needed once resolved: telling the driver saves it keeping them.
    const GLenum attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glBindFramebuffer(GL_FRAMEBUFFER, multiFbo_);
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 2, attachments);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace qv
