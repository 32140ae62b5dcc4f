#pragma once
#include <cstdint>

#include "engine/render/mesh.hpp"

namespace qv {

// Procedural meshes, centred on the origin, z up (the world's height axis). Flat shapes lie in the
// x-y plane and face +z, so an object turned to look at the camera shows their front.
namespace MeshBuilders {

Mesh Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
Mesh Box(const glm::vec3& size = glm::vec3(1.0f));
// Flat-shaded, its points on the axes: the look of a crystal or a gem.
Mesh Octahedron(float radius = 0.5f);
// Round along z, capped at both ends.
Mesh Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
Mesh Quad(float width = 1.0f, float height = 1.0f);
Mesh Ring(float innerRadius = 0.4f, float outerRadius = 0.5f, int segments = 48);
// A lumpy, smooth-shaded ball for clouds: the same seed gives the same lumps. An icosahedron
// subdivided `subdivisions` times (20 faces times four per step); fewer steps give the same
// lumps in fewer triangles.
Mesh SoftBlob(float radius = 0.5f, uint32_t seed = 1, float lumpiness = 0.25f, int subdivisions = 2);

}  // namespace MeshBuilders

}  // namespace qv
