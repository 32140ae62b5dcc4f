/*
 * Small builders for the pieces a creature is assembled from: drawn parts, particle emitters,
 * sensors and particle materials. Each object is created under the parent it is given and returned
 * for the caller to add to. Emitters are set not to play by themselves; ParticlesOnEnable starts
 * those below its object.
 */
#include "content/creatures/creature_parts.hpp"

#include "content/templates/collider_parts.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"

namespace qv {

// Only the scale is set here, so a caller that wants the part off its parent's origin moves it
// afterwards, as the companion's wings do.
GameObject* MeshPart(Engine& engine, Transform& parent, std::string name, const std::shared_ptr<Mesh>& mesh,
                     const std::shared_ptr<Material>& material, const glm::vec3& scale) {
    GameObject* part = engine.CreateObject(std::move(name), &parent);
    part->transform().SetLocalScale(scale);
    part->AddComponent<MeshRenderer>(mesh, material);
    return part;
}

ParticleSystem* Particles(Engine& engine, Transform& parent, std::string name, const std::shared_ptr<Material>& material) {
    auto* p = engine.CreateObject(std::move(name), &parent)->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->sharedMaterial = material;
    return p;
}

GameObject* SensorPart(Engine& engine, GameObject& root, std::string name, float radius) {
    GameObject* o = engine.CreateObject(std::move(name), &root.transform());
    KinematicTrigger(*o, radius);
    return o;
}

std::shared_ptr<Material> ParticleMaterial(glm::vec4 tint, bool blended) {
    auto m = std::make_shared<Material>("Particle", blended ? RenderQueue::Transparent : RenderQueue::Additive);
    m->SetColor("_TintColor", tint);
    return m;
}

// Clearing between the stop and the start drops particles left from an earlier use, so an object
// switched on again begins its effect afresh.
void ParticlesOnEnable::OnEnable() {
    gameObject().ForEachComponentInChildren<ParticleSystem>([](ParticleSystem* p) {
        p->Stop();
        p->Clear();
        p->Play();
    }, true);
}

}  // namespace qv
