/*
 * Keeps GL copies of meshes and textures in two maps, meshes by id and textures by address, and
 * refreshes a copy at bind time when its source has changed. A bind finds or creates the entry,
 * uploads if needed, leaves the object bound and stamps it with the current frame. EndFrame
 * advances that frame count and, in periodic sweeps, deletes entries whose stamp has grown too
 * old. GL calls act on the current context, so the destructor needs the one the objects were made
 * in.
 */
#include "platform/gl/gpu_cache.hpp"

#include <vector>

#include "engine/render/mesh.hpp"
#include "engine/render/texture.hpp"

namespace qv {
namespace {

constexpr uint64_t kUnusedFrames = 300;  // about ten seconds at 30 frames a second

struct PackedVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color;
    glm::vec2 uv;
};

}  // namespace

GpuCache::~GpuCache() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    }
    for (auto& [key, t] : textures_) glDeleteTextures(1, &t.name);
}

// Interleaves the mesh's separate arrays into one buffer. Positions set the vertex count; a
// shorter or empty normal, colour or uv array is filled up with +Z, white or zero, so the
// attribute layout is the same for all meshes.
void GpuCache::Upload(GpuMesh& gpu, const Mesh& mesh) {
    std::vector<PackedVertex> packed(mesh.positions.size());
    for (size_t i = 0; i < packed.size(); ++i) {
        packed[i].position = mesh.positions[i];
        packed[i].normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 0, 1);
        packed[i].color = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1);
        packed[i].uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0);
    }
    // The vertex array comes first because it records the index buffer binding and, with each
    // attribute pointer, the buffer bound to GL_ARRAY_BUFFER at that moment. It stays bound on
    // return, which BindMesh relies on.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(packed.size() * sizeof(PackedVertex)), packed.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = sizeof(PackedVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, uv)));
    gpu.indexCount = GLsizei(mesh.indices.size());
    gpu.hasColors = !mesh.colors.empty();
    gpu.version = mesh.version();
}

// The reference points into the map: later inserts leave it valid, but a sweep in EndFrame may
// erase its entry, so don't hold it across frames.
const GpuCache::GpuMesh& GpuCache::BindMesh(const Mesh& mesh) {
    auto [it, created] = meshes_.try_emplace(mesh.id());
    GpuMesh& gpu = it->second;
    if (created) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertices);
        glGenBuffers(1, &gpu.indices);
    }
    if (gpu.version != mesh.version()) Upload(gpu, mesh);
    else glBindVertexArray(gpu.vao);
    gpu.lastUsed = frame_;
    return gpu;
}

GLuint GpuCache::BindTexture(const Texture& texture) {
    auto [it, created] = textures_.try_emplace(&texture);
    GpuTexture& gpu = it->second;
    if (created) glGenTextures(1, &gpu.name);
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    // A texture freed and another made at the same address shows up as a change of pixels.
    const bool stale = gpu.version != texture.version || gpu.width != texture.width || gpu.height != texture.height ||
                       gpu.channels != texture.channels || gpu.pixels != texture.pixels.data();
    // Without a positive size and enough bytes (a 4x4 texture of 4 channels needs 64) nothing is
    // uploaded and the recorded state stays as it was, so the next bind checks again.
    if (stale && texture.width > 0 && texture.height > 0 &&
        texture.pixels.size() >= size_t(texture.width * texture.height * texture.channels)) {
        const bool single = texture.channels == 1;
        // Rows are tightly packed. With GL's default alignment of 4, a one-channel row 5 pixels
        // wide would be read as 8 bytes and the image would skew.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, texture.width, texture.height, 0,
                     single ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels.data());
        // Only level 0 exists, so the minifying filter must be one without mipmaps; GL's default
        // would leave the texture incomplete.
        const GLint filter = texture.linearFilter ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gpu.version = texture.version;
        gpu.width = texture.width;
        gpu.height = texture.height;
        gpu.channels = texture.channels;
        // Kept only to compare with the next bind's address; it is never read through.
        gpu.pixels = texture.pixels.data();
    }
    gpu.lastUsed = frame_;
    return gpu.name;
}

// Sweeps on every 60th frame, so an entry goes 300 to 359 frames after its last use: one last
// bound in frame 100 survives the sweep at 360 (age 260) and goes at 420 (age 320).
void GpuCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    std::erase_if(meshes_, [&](auto& entry) {
        const GpuMesh& m = entry.second;
        if (frame_ - m.lastUsed < kUnusedFrames) return false;
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
        return true;
    });
    std::erase_if(textures_, [&](auto& entry) {
        if (frame_ - entry.second.lastUsed < kUnusedFrames) return false;
        glDeleteTextures(1, &entry.second.name);
        return true;
    });
}

}  // namespace qv
