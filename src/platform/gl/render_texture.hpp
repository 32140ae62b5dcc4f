#pragma once
#include <epoxy/gl.h>

namespace qv {

// An RGBA8 texture with a frame buffer that draws into it, for the passes after the scene.
struct RenderTexture {
    GLuint fbo = 0, texture = 0;

    // Made with that filter, clamped at the edges; the frame buffer is left bound.
    void Make(int width, int height, GLint filter);
    void Free();
};

}  // namespace qv
