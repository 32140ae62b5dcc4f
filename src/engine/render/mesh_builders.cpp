/*
 * Builds each shape as a new Mesh returned by value. The shapes append vertices with AddVertex and
 * refer to them by the order they were added, so reordering the vertices means changing the
 * indices too. Round surfaces are laid out as grids and wired by StitchGrid, while flat faces are
 * wired triangle by triangle. Triangles run counter-clockwise seen from the side their normals
 * point to. Segment and ring counts are used as divisors and must be at least 1.
 */
#include "engine/render/mesh_builders.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include <glm/gtc/constants.hpp>
#include <stb_perlin.h>

namespace qv::MeshBuilders {
namespace {

// Appends to all three arrays in step, so that one index finds a vertex's position, normal and uv.
void AddVertex(Mesh& m, const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
}

void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    m.indices.insert(m.indices.end(), {a, b, c});
}

// A grid of (columns + 1) x (rows + 1) vertices already added from `first`, stitched row by row.
void StitchGrid(Mesh& m, uint32_t first, int columns, int rows) {
    // With 2 columns the stride is 3, so the first cell has a = 0 and b = 3 and gives the
    // triangles 0, 1, 4 and 0, 4, 3.
    const uint32_t stride = uint32_t(columns) + 1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const uint32_t a = first + uint32_t(r) * stride + uint32_t(c);
            const uint32_t b = a + stride;
            AddTriangle(m, a, a + 1, b + 1);
            AddTriangle(m, a, b + 1, b);
        }
    }
}

// A fan cap of a cylinder at height z facing `up` (+1 or -1).
void AddCap(Mesh& m, float radius, float z, float up, int segments) {
    // Taken before the centre is added, so the cap can follow vertices the mesh already has.
    const uint32_t centre = uint32_t(m.positions.size());
    const glm::vec3 n(0, 0, up);
    AddVertex(m, {0, 0, z}, n, {0.5f, 0.5f});
    // The last rim vertex repeats the position of the first, so a + 1 below stays within the cap
    // without wrapping round.
    for (int i = 0; i <= segments; ++i) {
        const float a = glm::two_pi<float>() * float(i) / float(segments);
        const glm::vec2 d(std::cos(a), std::sin(a));
        AddVertex(m, {d * radius, z}, n, d * 0.5f + 0.5f);
    }
    for (int i = 0; i < segments; ++i) {
        const uint32_t a = centre + 1 + uint32_t(i);
        // Seen from below the rim runs the other way, so the lower cap swaps two corners to face
        // outwards.
        if (up > 0) AddTriangle(m, centre, a, a + 1);
        else AddTriangle(m, centre, a + 1, a);
    }
}

}  // namespace

// Lays a grid over longitude and latitude. The last column repeats the first one's positions with
// u = 1, so the uvs do not run backwards across the seam. Each pole is a whole row of vertices at
// one point, which leaves one triangle of every cell there without area. The defaults give 25 x 17
// = 425 vertices and 768 triangles.
Mesh Sphere(float radius, int segments, int rings) {
    Mesh m;
    for (int r = 0; r <= rings; ++r) {
        const float polar = glm::pi<float>() * float(r) / float(rings);  // from the south pole up
        for (int s = 0; s <= segments; ++s) {
            const float azimuth = glm::two_pi<float>() * float(s) / float(segments);
            const glm::vec3 n(std::sin(polar) * std::cos(azimuth), std::sin(polar) * std::sin(azimuth),
                              -std::cos(polar));
            AddVertex(m, n * radius, n, {float(s) / float(segments), float(r) / float(rings)});
        }
    }
    StitchGrid(m, 0, segments, rings);
    return m;
}

// Gives each face four vertices of its own, 24 in all, because a corner needs a different normal
// on each of the three faces that meet there.
Mesh Box(const glm::vec3& size) {
    Mesh m;
    const glm::vec3 h = size * 0.5f;
    // Each face: its normal and two in-plane axes whose cross product is the normal.
    const std::array<std::array<glm::vec3, 3>, 6> faces = {{
        {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {{{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
        {{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}},
        {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}},
        {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}},
        {{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}},
    }};
    for (const auto& [n, u, v] : faces) {
        const uint32_t first = uint32_t(m.positions.size());
        const std::array<glm::vec2, 4> corners = {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
        // The sum has 1 or -1 on every axis, and h scales it to the corner: for size (2, 4, 6) the
        // first corner of the +x face is (1, -1, -1) * (1, 2, 3) = (1, -2, -3).
        for (const glm::vec2& c : corners) AddVertex(m, (n + u * c.x + v * c.y) * h, n, c * 0.5f + 0.5f);
        AddTriangle(m, first, first + 1, first + 2);
        AddTriangle(m, first, first + 2, first + 3);
    }
    return m;
}

Mesh Octahedron(float radius) {
    Mesh m;
    const std::array<glm::vec3, 4> ring = {{{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}};
    for (float up : {1.0f, -1.0f}) {
        const glm::vec3 tip(0, 0, up);
        for (size_t i = 0; i < 4; ++i) {
            glm::vec3 a = ring[i], b = ring[(i + 1) % 4];
            // Below the equator the tip lies on the other side, so the swap keeps the winding
            // outward.
            if (up < 0) std::swap(a, b);
            // The corners are unit points on three different axes, so their sum, such as (1, 1,
            // 1), already points along the face's normal.
            const glm::vec3 n = glm::normalize(a + b + tip);
            const uint32_t first = uint32_t(m.positions.size());
            AddVertex(m, a * radius, n, {0, 0});
            AddVertex(m, b * radius, n, {1, 0});
            AddVertex(m, tip * radius, n, {0.5f, 1});
            AddTriangle(m, first, first + 1, first + 2);
        }
    }
    return m;
}

// The wall and the caps keep separate rim vertices, since their normals differ by a right angle
// there. With 24 segments that is 50 vertices for the wall and 26 for each cap, 102 in all.
Mesh Cylinder(float radius, float height, int segments) {
    Mesh m;
    const float h = height * 0.5f;
    for (int row = 0; row <= 1; ++row) {
        for (int i = 0; i <= segments; ++i) {
            const float a = glm::two_pi<float>() * float(i) / float(segments);
            const glm::vec3 n(std::cos(a), std::sin(a), 0);
            AddVertex(m, n * radius + glm::vec3(0, 0, row ? h : -h), n, {float(i) / float(segments), float(row)});
        }
    }
    StitchGrid(m, 0, segments, 1);
    AddCap(m, radius, h, 1, segments);
    AddCap(m, radius, -h, -1, segments);
    return m;
}

Mesh Quad(float width, float height) {
    Mesh m;
    const glm::vec3 n(0, 0, 1);
    AddVertex(m, {-width / 2, -height / 2, 0}, n, {0, 0});
    AddVertex(m, {width / 2, -height / 2, 0}, n, {1, 0});
    AddVertex(m, {width / 2, height / 2, 0}, n, {1, 1});
    AddVertex(m, {-width / 2, height / 2, 0}, n, {0, 1});
    // Both triangles share the diagonal from vertex 0 to vertex 2.
    AddTriangle(m, 0, 1, 2);
    AddTriangle(m, 0, 2, 3);
    return m;
}

// A grid of one row bent into a circle: u runs around it, and v goes from 0 at the outer edge to 1
// at the inner.
Mesh Ring(float innerRadius, float outerRadius, int segments) {
    Mesh m;
    const glm::vec3 n(0, 0, 1);
    for (int row = 0; row <= 1; ++row) {
        const float r = row ? innerRadius : outerRadius;  // outer row first keeps the front at +z
        for (int i = 0; i <= segments; ++i) {
            const float a = glm::two_pi<float>() * float(i) / float(segments);
            AddVertex(m, {std::cos(a) * r, std::sin(a) * r, 0}, n, {float(i) / float(segments), float(row)});
        }
    }
    StitchGrid(m, 0, segments, 1);
    return m;
}

// Starts from 12 points and 20 faces, splits the faces, and only then displaces the points. The
// default two steps go from 12 to 42 to 162 points and end with 320 faces.
Mesh SoftBlob(float radius, uint32_t seed, float lumpiness, int subdivisions) {
    // An icosphere, pushed in and out by smooth noise.
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<glm::vec3> points = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                                     {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    // Unit length makes each point a pure direction, which the noise lookup and the scaling by
    // radius below build on.
    for (glm::vec3& p : points) p = glm::normalize(p);
    std::vector<uint32_t> faces = {0, 11, 5, 0, 5, 1, 0, 1, 7, 0, 7, 10, 0, 10, 11, 1, 5, 9, 5, 11, 4,
                                   11, 10, 2, 10, 7, 6, 7, 1, 8, 3, 9, 4, 3, 4, 2, 3, 2, 6, 3, 6, 8,
                                   3, 8, 9, 4, 9, 5, 2, 4, 11, 6, 2, 10, 8, 6, 7, 9, 8, 1};
    for (int level = 0; level < subdivisions; ++level) {
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
        auto middle = [&](uint32_t a, uint32_t b) {
            // Two neighbouring faces name their shared edge in opposite order. Sorting the ends
            // lets both find the same midpoint; separate copies would split the smooth normals
            // along the edge.
            const auto key = std::minmax(a, b);
            if (auto it = middles.find(key); it != middles.end()) return it->second;
            points.push_back(glm::normalize(points[a] + points[b]));
            return middles[key] = uint32_t(points.size() - 1);
        };
        std::vector<uint32_t> next;
        for (size_t i = 0; i < faces.size(); i += 3) {
            const uint32_t a = faces[i], b = faces[i + 1], c = faces[i + 2];
            const uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            // Three corner triangles and the middle one, all wound like their parent so the
            // surface keeps facing outwards.
            next.insert(next.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
        faces = std::move(next);
    }
    Mesh m;
    // The seed moves the place where the noise is sampled, and the remainder keeps that shift at
    // 925 or less. Seeds 251 apart look the same: 1 and 252 both give 3.7.
    const float offset = float(seed % 251) * 3.7f;
    for (const glm::vec3& p : points) {
        const glm::vec3 q = p * 1.7f + offset;
        // The noise scales the distance from the centre: a lump of 0.4 at lumpiness 0.25 moves the
        // point out to 1.1 times the radius.
        const float lump = stb_perlin_noise3(q.x, q.y, q.z, 0, 0, 0);
        // Flattened underneath, as clouds are.
        glm::vec3 shaped = p * (1.0f + lumpiness * lump);
        if (shaped.z < 0) shaped.z *= 0.6f;
        AddVertex(m, shaped * radius, p, {p.x * 0.5f + 0.5f, p.y * 0.5f + 0.5f});
    }
    m.indices = std::move(faces);
    // Needs the indices in place. It replaces the round ball's normals given to AddVertex with
    // ones that follow the lumps.
    m.RecalculateNormals();
    return m;
}

}  // namespace qv::MeshBuilders
