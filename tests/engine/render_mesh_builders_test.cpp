/*
 * Builds each stock shape and checks its counts, winding, size and identity, then checks how an
 * edited Mesh behaves. The builder tests share ExpectWellFormed for the rules that hold for every
 * shape. The Mesh tests edit the public arrays directly and call MarkChanged after each edit,
 * before asking for bounds or drawability again.
 */
#include "engine/render/mesh_builders.hpp"

#include <functional>

#include <gtest/gtest.h>

namespace qv {
namespace {

struct Case {
    const char* name;
    std::function<Mesh()> build;
    size_t vertices;
    size_t triangles;
};

// Every triangle's winding must agree with its normals (front faces out) and every index must be
// in range, or back-face culling would hide the front of the shape.
void ExpectWellFormed(const Mesh& m) {
    // A failed ASSERT leaves only this function, so the caller's loop still goes on to the other
    // shapes. The sizes and the index range are checked first because the loop over triangles
    // reads the arrays through the indices.
    ASSERT_EQ(m.normals.size(), m.positions.size());
    ASSERT_EQ(m.uvs.size(), m.positions.size());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (uint32_t i : m.indices) ASSERT_LT(i, m.positions.size());
    for (const glm::vec3& n : m.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                        c = m.positions[m.indices[i + 2]];
        const glm::vec3 face = glm::cross(b - a, c - a);
        if (glm::length(face) < 1e-6f) continue;  // the sphere's pole slivers
        // The sum of the three corner normals stands for the whole triangle, since on a round
        // shape each corner points its own way.
        const glm::vec3 n = m.normals[m.indices[i]] + m.normals[m.indices[i + 1]] + m.normals[m.indices[i + 2]];
        ASSERT_GT(glm::dot(face, n), 0.0f) << "triangle " << i / 3 << " faces inward";
    }
}

TEST(MeshBuilders, CountsAndOutwardFaces) {
    // The counts are written as sums that show the layout. A sphere of 8 by 6 has 9 * 7 vertices
    // because the seam column is doubled; a cylinder of 10 sides has 2 * 11 on its wall and 12 for
    // each cap. Box and octahedron share no vertices between faces: 6 * 4 and 8 * 3.
    const Case cases[] = {
        {"sphere", [] { return MeshBuilders::Sphere(0.5f, 8, 6); }, 9 * 7, 8 * 6 * 2},
        {"box", [] { return MeshBuilders::Box({1, 2, 3}); }, 24, 12},
        {"octahedron", [] { return MeshBuilders::Octahedron(1); }, 24, 8},
        {"cylinder", [] { return MeshBuilders::Cylinder(0.5f, 2, 10); }, 22 + 2 * 12, 20 + 2 * 10},
        {"quad", [] { return MeshBuilders::Quad(2, 1); }, 4, 2},
        {"ring", [] { return MeshBuilders::Ring(0.4f, 0.5f, 16); }, 34, 32},
        {"blob", [] { return MeshBuilders::SoftBlob(1, 7); }, 162, 320},
        {"coarse blob", [] { return MeshBuilders::SoftBlob(1, 7, 0.25f, 1); }, 42, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh m = c.build();
        EXPECT_EQ(m.VertexCount(), c.vertices);
        EXPECT_EQ(m.TriangleCount(), c.triangles);
        ExpectWellFormed(m);
    }
}

TEST(MeshBuilders, SizesAndBoundsMatchTheRequest) {
    const Mesh sphere = MeshBuilders::Sphere(2.0f);
    for (const glm::vec3& p : sphere.positions) ASSERT_NEAR(glm::length(p), 2.0f, 1e-4f);
    EXPECT_NEAR(sphere.bounds().radius, 2.0f, 1e-3f);
    const Mesh box = MeshBuilders::Box({2, 4, 6});
    // The box takes full edge lengths, so its bounding radius is that of the half size (1, 2, 3),
    // about 3.74.
    EXPECT_NEAR(box.bounds().radius, glm::length(glm::vec3(1, 2, 3)), 1e-4f);
    // Flat shapes face +z, toward a camera a billboard turns them to.
    for (const glm::vec3& n : MeshBuilders::Quad().normals) EXPECT_EQ(n, glm::vec3(0, 0, 1));
    for (const glm::vec3& n : MeshBuilders::Ring().normals) EXPECT_EQ(n, glm::vec3(0, 0, 1));
}

TEST(MeshBuilders, BlobsRepeatBySeedAndDiffer) {
    const Mesh a = MeshBuilders::SoftBlob(1, 3), b = MeshBuilders::SoftBlob(1, 3), c = MeshBuilders::SoftBlob(1, 4);
    EXPECT_EQ(a.positions, b.positions);
    EXPECT_NE(a.positions, c.positions);
    EXPECT_NE(a.id(), b.id());  // every mesh has its own identity for the GPU caches
}

TEST(Mesh, BoundsFollowEditsOnceMarkedChanged) {
    Mesh m = MeshBuilders::Quad(2, 2);
    // Bounds are read once before the edit, so a value kept from this call would show up as a
    // wrong radius below.
    const float before = m.bounds().radius;
    for (glm::vec3& p : m.positions) p *= 3.0f;
    m.MarkChanged();
    EXPECT_NEAR(m.bounds().radius, before * 3, 1e-4f);
    const Mesh copy = m;
    EXPECT_NE(copy.id(), m.id());
}

TEST(Mesh, OnlyWholeTrianglesOfItsOwnVerticesAreDrawable) {
    Mesh m = MeshBuilders::Quad();
    EXPECT_TRUE(m.drawable());
    m.indices.push_back(99);  // a broken edit: a stray index past the vertices
    m.MarkChanged();
    EXPECT_FALSE(m.drawable());
    // Now there are nine indices, whole triangles again, yet 99 is still past the quad's four
    // vertices, so the range alone must make the mesh undrawable.
    m.indices.insert(m.indices.end(), {0, 1});
    m.MarkChanged();
    EXPECT_FALSE(m.drawable());
    m.indices.resize(6);
    m.MarkChanged();
    EXPECT_TRUE(m.drawable());
    EXPECT_FALSE(Mesh().drawable());
}

}  // namespace
}  // namespace qv
