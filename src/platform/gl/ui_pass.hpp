#pragma once
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "platform/gl/shader_program.hpp"

namespace qv {

class GpuCache;
struct FrameStats;
struct UiDrawList;

// Draws the interface's quads over the scene in painting order with alpha blending: one call per
// run of quads sharing a texture, each quad clipped to its rectangle and rounded at its corners.
class UiPass {
public:
    UiPass() = default;
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;
    ~UiPass();

    bool Init(std::string& error);
    void Draw(const UiDrawList& list, int width, int height, GpuCache& cache, FrameStats& stats);

private:
    struct Vertex {
        float position[2];
        float uv[2];
        float color[4];
        float shape[4];  // offset from the centre, half size
        float radius;
        float clip[4];
    };
    ShaderProgram program_;
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
    std::vector<Vertex> staging_;
    std::vector<uint32_t> indexStaging_;
};

}  // namespace qv
