#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/camera.hpp"
#include "engine/render/render_settings.hpp"

namespace qv {

class Material;
class Mesh;
struct UiDrawList;

// One instanced draw: every instance shares the mesh and the material.
struct MeshBatch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    std::vector<glm::mat4> instances;  // object to world
    // Each instance's world bounding sphere (centre, radius), as the view culling found it.
    std::vector<glm::vec4> spheres;
    // Each instance's instance floats (InstanceFloat order): its own where it has them, else
    // materialValues, the material's.
    std::vector<glm::vec2> values;
    glm::vec2 materialValues{0.0f};
};

struct RibbonVertex {
    glm::vec3 position;
    glm::vec4 color;  // the material's flat tint included
    glm::vec2 uv;  // u along the ribbon, v across it (0 one edge, 1 the other)
};

// Every trail and line whose materials share a folded key, as one triangle list.
struct RibbonBatch {
    const Material* material = nullptr;  // the first of them: queue, fog and glow weight
    std::vector<RibbonVertex> vertices;
    std::vector<uint32_t> indices;
};

struct ParticleInstance {
    glm::vec4 positionSize;  // world position, and the size in xyz.w
    glm::vec4 color;  // the material's flat tint included
};

// Every particle of the systems whose materials share a folded key, drawn as camera-facing sprites.
struct ParticleBatch {
    const Material* material = nullptr;  // the first of them: queue, texture, fog and glow weight
    std::vector<ParticleInstance> particles;
};

struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 right{1, 0, 0};
    glm::vec3 up{0, 1, 0};
    glm::vec4 backgroundColor{0, 0, 0, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
};

struct DirectionalLight {
    glm::vec3 direction{0, 0, -1};  // the way the light travels
    glm::vec3 color{0.0f};          // colour times intensity; black when the scene has no light
};

// What one frame draws, in drawing order: opaque meshes, transparent meshes back to front,
// additive meshes, ribbons, particles, then the interface over everything.
struct RenderFrame {
    int width = 1280;
    int height = 720;
    bool hasCamera = false;
    CameraView camera;
    DirectionalLight light;
    RenderSettings settings;
    std::vector<MeshBatch> opaque;
    std::vector<MeshBatch> transparent;
    std::vector<MeshBatch> additive;
    std::vector<RibbonBatch> ribbons;
    std::vector<ParticleBatch> particles;
    const UiDrawList* ui = nullptr;
};

}  // namespace qv
