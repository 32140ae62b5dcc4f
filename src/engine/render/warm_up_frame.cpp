/*
 * Makes up a frame holding one draw for each distinct look found on the engine's objects.
 * Components are sorted by type into meshes, ribbons and particles, and a set of keys for each
 * kind drops repeats. Everything is placed at one point before a fixed camera, with the optional
 * effects turned on. The frame keeps plain pointers to meshes and materials, so it must be drawn
 * while their owners still hold them.
 */
#include "engine/render/warm_up_frame.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.hpp"
#include "engine/render/instance_values.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/ribbon_builder.hpp"
#include "engine/render/trail_renderer.hpp"

namespace qv {
namespace {

constexpr glm::vec3 kInFront{0, 0, 10};  // the camera at the origin looks down +z

// What makes a mesh draw differ for the backend: its buffers, its program and its state.
using MeshLook = std::tuple<uint64_t, std::string, RenderQueue, bool>;

// The key takes the shader's name rather than the material, so two materials differing only in
// colour add one draw.
void AddMesh(const Mesh* mesh, const Material* material, std::set<MeshLook>& seen, RenderFrame& frame) {
    if (!mesh || !material || !mesh->drawable()) return;
    AddMesh(mesh->standIn.get(), material, seen, frame);
    const RenderQueue queue = material->drawQueue();
    if (!seen.emplace(mesh->id(), material->shader(), queue, material->GlowWeight() > 0).second) return;
    auto& list = queue == RenderQueue::Opaque ? frame.opaque : queue == RenderQueue::Additive ? frame.additive : frame.transparent;
    // Its own sphere too, so the glow pass draws it as it would any glowing mesh.
    const glm::vec2 values = InstanceValues::Of(*material);
    list.push_back({mesh, material, {glm::translate(glm::mat4(1.0f), kInFront)}, {glm::vec4(kInFront, mesh->bounds().radius)},
                    {values}, values});
}

void AddRibbon(const Material* material, std::set<std::pair<uint64_t, uint64_t>>& seen, RenderFrame& frame) {
    // The insert both tests and records the key, so a material shared by many trails and lines
    // adds one ribbon.
    if (!material || !seen.insert(material->FoldedKey()).second) return;
    RibbonBatch& b = frame.ribbons.emplace_back();
    b.material = material;
    // AppendRibbon needs two points to add anything. This pair runs along x, so seen from the
    // origin the strip stands upright, from y -0.5 to 0.5.
    const RibbonPoint points[] = {{kInFront, 1, glm::vec4(1)}, {kInFront + glm::vec3(1, 0, 0), 1, glm::vec4(1)}};
    AppendRibbon(b, points, glm::vec3(0));
}

}  // namespace

void BuildWarmUpFrame(const Engine& engine, int width, int height, const RenderSettings& settings, CameraClearFlags clear,
                      RenderFrame& frame) {
    frame = RenderFrame{};
    frame.width = width;
    frame.height = height;
    frame.hasCamera = true;
    frame.settings = settings;
    // QualityFor grants the glow only when it is enabled with intensity and blur passes above
    // zero, so all three are raised here. A play look below Glow still turns it off.
    frame.settings.glow.enabled = true;
    frame.settings.glow.intensity = std::max(frame.settings.glow.intensity, 1.0f);
    frame.settings.glow.blurPasses = std::max(frame.settings.glow.blurPasses, 1);
    frame.settings.fog = true;
    frame.settings.backgroundGradient = std::max(frame.settings.backgroundGradient, 0.1f);
    // Flipping z takes kInFront from +10 to -10, on the side the projection looks toward and
    // between its near and far planes.
    frame.camera.view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1));
    // The height divides here, so it must not be zero.
    frame.camera.projection = glm::perspective(glm::radians(60.0f), float(frame.width) / float(frame.height), 0.3f, 1000.0f);
    frame.camera.clearFlags = clear;
    frame.light.color = glm::vec3(1);
    std::set<MeshLook> meshes;
    // Ribbons and particles keep separate sets, because one material used by both needs a draw of
    // each kind.
    std::set<std::pair<uint64_t, uint64_t>> ribbons, particles;
    engine.ForEachObject([&](const GameObject& o) {
        for (const auto& c : o.components()) {
            if (const auto* r = dynamic_cast<const MeshRenderer*>(c.get())) AddMesh(r->mesh.get(), r->sharedMaterial.get(), meshes, frame);
            else if (const auto* t = dynamic_cast<const TrailRenderer*>(c.get())) AddRibbon(t->sharedMaterial.get(), ribbons, frame);
            else if (const auto* l = dynamic_cast<const LineRenderer*>(c.get())) AddRibbon(l->sharedMaterial.get(), ribbons, frame);
            else if (const auto* p = dynamic_cast<const ParticleSystem*>(c.get())) {
                const Material* material = p->sharedMaterial.get();
                if (!material || !particles.insert(material->FoldedKey()).second) continue;
                ParticleBatch& b = frame.particles.emplace_back();
                b.material = material;
                b.particles.push_back({glm::vec4(kInFront, 1), glm::vec4(1)});
            }
        }
    });
}

}  // namespace qv
