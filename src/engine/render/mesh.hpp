#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/unique_serial.hpp"

namespace qv {

// Triangle geometry kept on the CPU side. Empty colours read as white and empty uvs as zero.
// After editing the arrays call MarkChanged so a renderer uploads the mesh again.
class Mesh {
public:
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;  // three per triangle

    // A simpler version drawn in this one's place wherever the bounding sphere is less than
    // standInBelowPixels in radius where the scene is drawn (the screen, or a coarse scene's
    // smaller picture): a far cloud looks the same in a quarter of the triangles, and a software
    // rasteriser pays for every small triangle's edges.
    std::shared_ptr<const Mesh> standIn;
    float standInBelowPixels = 0;

    uint64_t id() const { return serial_.value(); }
    uint64_t version() const { return version_; }
    void MarkChanged() { ++version_; }

    size_t VertexCount() const { return positions.size(); }
    size_t TriangleCount() const { return indices.size() / 3; }

    // Smooth normals from the triangles (area weighted).
    void RecalculateNormals();

    // A sphere in the mesh's own space that holds every vertex (for culling).
    struct Bounds {
        glm::vec3 center{0.0f};
        float radius = 0;
    };
    Bounds bounds() const;
    // Whole triangles whose indices all name a vertex: anything else is not drawn (and said
    // once per change), since a GPU reading past the vertices may crash the driver.
    bool drawable() const;

private:
    // Recomputes what is derived from the arrays once per version.
    void Derive() const;

    UniqueSerial serial_;
    uint64_t version_ = 1;
    mutable Bounds bounds_;
    mutable bool drawable_ = false;
    mutable uint64_t derivedVersion_ = 0;
};

}  // namespace qv
