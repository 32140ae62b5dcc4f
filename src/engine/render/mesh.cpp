/*
 * Works out a mesh's normals, bounding sphere and fitness for drawing from its arrays. bounds and
 * drawable both go through Derive, which caches its results by version, so they miss an edit until
 * MarkChanged is called. RecalculateNormals calls it itself.
 */
#include "engine/render/mesh.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"

namespace qv {

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0.0f));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Left unnormalised on purpose: the length is twice the triangle's area, so larger
        // triangles weigh more in the sum.
        const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (glm::vec3& n : normals) {
        const float len = glm::length(n);
        // A vertex used by no triangle, or only by ones without area, has a zero sum and gets +z
        // instead of a division by zero.
        n = len > 0 ? n / len : glm::vec3(0, 0, 1);
    }
    MarkChanged();
}

Mesh::Bounds Mesh::bounds() const {
    Derive();
    return bounds_;
}

bool Mesh::drawable() const {
    Derive();
    return drawable_;
}

void Mesh::Derive() const {
    // The versions start at 1 and 0, so the first call computes.
    if (derivedVersion_ == version_) return;
    derivedVersion_ = version_;
    Bounds b;
    if (!positions.empty()) {
        glm::vec3 lo = positions[0], hi = positions[0];
        for (const glm::vec3& p : positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        b.center = (lo + hi) * 0.5f;
        // The sphere sits on the centre of the bounding box: points at x = 0 and x = 4 give centre
        // 2 and radius 2.
        for (const glm::vec3& p : positions) b.radius = std::max(b.radius, glm::length(p - b.center));
    }
    bounds_ = b;
    const bool inRange = std::all_of(indices.begin(), indices.end(), [&](uint32_t i) { return i < positions.size(); });
    drawable_ = inRange && indices.size() % 3 == 0 && !indices.empty();
    // An empty index list is not drawable either, but it passes without a warning.
    if (!inRange || indices.size() % 3 != 0) {
        Log::Warning("Mesh: " + std::to_string(indices.size()) + " indices over " + std::to_string(positions.size()) +
                     " vertices are not whole triangles of its vertices; it is not drawn");
    }
}

}  // namespace qv
