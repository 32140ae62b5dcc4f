#pragma once
#include <cstdint>
#include <unordered_map>

#include <epoxy/gl.h>

namespace qv {

class Mesh;
struct Texture;

// GPU copies of meshes and textures, made on first use, uploaded again when their version moves
// on and dropped when they have not been drawn for a while (their owners may be long gone).
class GpuCache {
public:
    struct GpuMesh {
        GLuint vao = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
        bool hasColors = false;  // a colour per vertex, else white
        uint64_t version = 0;
        uint64_t lastUsed = 0;
    };

    GpuCache() = default;
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;
    ~GpuCache();

    // The mesh's vertex array (attributes 0-3: position, normal, colour, uv), bound.
    const GpuMesh& BindMesh(const Mesh& mesh);
    // The texture's GL name, bound to the active unit.
    GLuint BindTexture(const Texture& texture);

    // Moves the frame counter on and lets go of what has not been used for a few seconds.
    void EndFrame();

private:
    struct GpuTexture {
        GLuint name = 0;
        uint64_t version = 0;
        int width = 0;
        int height = 0;
        int channels = 0;
        const void* pixels = nullptr;
        uint64_t lastUsed = 0;
    };
    void Upload(GpuMesh& gpu, const Mesh& mesh);

    std::unordered_map<uint64_t, GpuMesh> meshes_;
    std::unordered_map<const Texture*, GpuTexture> textures_;
    uint64_t frame_ = 1;
};

}  // namespace qv
