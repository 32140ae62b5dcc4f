/*
 * Turns a frame's interface quads into vertices and indices and draws them in list order over what
 * the target already holds. Init builds the program and records the vertex layout once, and has to
 * succeed before Draw is called. Draw refills two staging vectors, whose memory is reused between
 * frames, uploads both and issues the calls.
 */
#include "platform/gl/ui_pass.hpp"

#include <cstddef>

#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/ui_draw_list.hpp"
#include "platform/gl/gpu_cache.hpp"
#include "platform/gl/shader_sources.hpp"

namespace qv {

// GL ignores the name 0, so this also works when Init failed before making the objects. The GL
// context must still be current.
UiPass::~UiPass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

bool UiPass::Init(std::string& error) {
    if (!program_.Build("interface", ShaderSources::kUiVertex, ShaderSources::kUiFragment, error)) return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array remembers this binding, so Draw gets the index buffer back by binding the
    // vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    const GLsizei stride = sizeof(Vertex);
    auto attrib = [&](GLuint index, GLint size, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    };
    attrib(0, 2, offsetof(Vertex, position));
    attrib(1, 2, offsetof(Vertex, uv));
    attrib(2, 4, offsetof(Vertex, color));
    attrib(3, 4, offsetof(Vertex, shape));
    attrib(4, 1, offsetof(Vertex, radius));
    attrib(5, 4, offsetof(Vertex, clip));
    glBindVertexArray(0);
    return true;
}

void UiPass::Draw(const UiDrawList& list, int width, int height, GpuCache& cache, FrameStats& stats) {
    if (list.quads.empty()) return;
    staging_.clear();
    indexStaging_.clear();
    for (const UiQuad& q : list.quads) {
        const glm::vec2 centre = (q.min + q.max) * 0.5f;
        // abs keeps the half size positive when min and max are swapped.
        const glm::vec2 half = glm::abs(q.max - q.min) * 0.5f;
        const glm::vec2 corners[4] = {q.min, {q.max.x, q.min.y}, q.max, {q.min.x, q.max.y}};
        const glm::vec2 uvs[4] = {q.uvMin, {q.uvMax.x, q.uvMin.y}, q.uvMax, {q.uvMin.x, q.uvMax.y}};
        const uint32_t first = uint32_t(staging_.size());
        for (int i = 0; i < 4; ++i) {
            // A quad from (10, 20) to (110, 60) has its centre at (60, 40), half size (50, 20) and
            // a first corner offset of (-50, -20). A corner radius of 30 is cut to 20, the smaller
            // half side.
            const glm::vec2 offset = corners[i] - centre;
            staging_.push_back({{corners[i].x, corners[i].y},
                                {uvs[i].x, uvs[i].y},
                                {q.color.r, q.color.g, q.color.b, q.color.a},
                                {offset.x, offset.y, half.x, half.y},
                                std::min(q.cornerRadius, std::min(half.x, half.y)),
                                {q.clip.x, q.clip.y, q.clip.z, q.clip.w}});
        }
        indexStaging_.insert(indexStaging_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha takes the source factor one so that coverage adds up: 0.5 over 0.5 gives 0.75, where
    // the colour's factor would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    program_.Set("uScreen", glm::vec2(float(width), float(height)));
    program_.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    // Unlike the index buffer, this binding is not part of the vertex array, so the upload needs
    // it made again.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(staging_.size() * sizeof(Vertex)), staging_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexStaging_.size() * sizeof(uint32_t)), indexStaging_.data(),
                 GL_STREAM_DRAW);
    // One call per run of quads with the same texture.
    size_t runStart = 0;
    const auto& quads = list.quads;
    // i goes one past the last quad so that the final run is drawn too. Textures A, A, B give
    // calls at i = 2 and i = 3, the second starting 12 indices, or 48 bytes, in.
    for (size_t i = 1; i <= quads.size(); ++i) {
        if (i < quads.size() && quads[i].texture == quads[runStart].texture) continue;
        const Texture* texture = quads[runStart].texture;
        int mode = 0;
        if (texture) {
            cache.BindTexture(*texture);
            mode = texture->channels == 1 ? 1 : 2;
        }
        program_.Set("uTextureMode", mode);
        const GLsizei count = GLsizei((i - runStart) * 6);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(runStart * 6 * sizeof(uint32_t)));
        ++stats.drawCalls;
        stats.triangles += int64_t(i - runStart) * 2;
        runStart = i;
    }
    glBindVertexArray(0);
}

}  // namespace qv
