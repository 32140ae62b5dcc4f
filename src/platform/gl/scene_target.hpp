#pragma once
#include <string>

#include <epoxy/gl.h>

#include "engine/render/render_settings.hpp"
#include "platform/gl/render_texture.hpp"

namespace qv {

// The multisampled frame buffer the scene is drawn into, resolved into a texture that the
// screen pass reads. Asked for more samples than the context has, it takes the most it can and
// says so once; a buffer the driver will not complete turns multisampling off, also said once;
// and so is the software rasteriser's going without it (and without the glow) in play.
class SceneTarget {
public:
    SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;
    ~SceneTarget();

    // The most samples the context allows (1 once multisampling has failed here), and whether
    // it is a software rasteriser.
    RenderLimits limits() const { return {maxSamples_, software_}; }
    // Say once that the software rasteriser draws play without multisampling or glow, and that
    // more samples were asked than the context has.
    void TellSoftware(int asked);
    void TellClamped(int asked);

    // Binds the multisampled buffer for a frame of that size; false (and nothing bound) when
    // the buffer cannot be made, after which maxSamples() is 1.
    bool Begin(int width, int height, int samples);
    // Resolves the samples into the texture, leaving the screen's frame buffer bound.
    void Resolve();
    GLuint texture() const { return resolved_.texture; }
    int samples() const { return samples_; }

    // What the last fall-back said, empty while there was none (for tests and the log).
    const std::string& fallBack() const { return fallBack_; }

private:
    bool Make(int width, int height, int samples);
    void Release();
    void FallBack(const std::string& why);

    int maxSamples_ = 1;
    bool software_ = false;
    bool toldSoftware_ = false;
    std::string rendererName_;
    int width_ = 0, height_ = 0, samples_ = 0;
    GLuint multiFbo_ = 0, colorBuffer_ = 0, depthBuffer_ = 0;
    RenderTexture resolved_;
    bool toldClamp_ = false;
    std::string fallBack_;
};

}  // namespace qv
