#pragma once
#include <string>

#include <epoxy/gl.h>

#include "engine/render/render_settings.hpp"
#include "platform/gl/render_texture.hpp"

namespace qv {

// The frame buffer the scene is drawn into when it is not drawn straight onto the screen: a
// multisampled one, resolved into a texture that the screen pass reads, or one at a fraction of
// the screen's resolution that the screen pass stretches (smoothly) over the screen, or both.
// Asked for more samples than the context has, it takes the most it can and says so once; a
// buffer the driver will not complete turns multisampling (or the fraction) off, also said once;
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

    // Binds the buffer for a screen of that size, with that many samples and that share of its
    // resolution each way, and sets the viewport to it; false (and nothing bound) when neither
    // is asked, or when the buffer cannot be made, after which what failed is not tried again.
    bool Begin(int width, int height, int samples, float scale);
    // Resolves the samples into the texture, leaving the screen's frame buffer bound.
    void Resolve();
    GLuint texture() const { return resolved_.texture; }
    // Copies the resolved scene onto the screen's frame buffer, of that size, smoothly stretched
    // where it is smaller: a copy the driver makes more cheaply than a pass that samples it.
    void Stretch(int width, int height);
    int samples() const { return samples_; }
    // The buffer's size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }

    // What the last fall-back said, empty while there was none (for tests and the log).
    const std::string& fallBack() const { return fallBack_; }

private:
    bool Make(int width, int height, int samples);
    void Failed(int samples);
    void Release();
    void FallBack(const std::string& why);

    int maxSamples_ = 1;
    bool canScale_ = true;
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
