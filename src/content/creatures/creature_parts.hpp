#pragma once
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/component.hpp"

namespace qv {

class Engine;
class GameObject;
class Material;
class Mesh;
class ParticleSystem;
class Transform;

// A named child drawing a shared mesh with a shared material.
GameObject* MeshPart(Engine& engine, Transform& parent, std::string name, const std::shared_ptr<Mesh>& mesh,
                     const std::shared_ptr<Material>& material, const glm::vec3& scale);

// A particle system on a new child that emits nothing until told.
ParticleSystem* Particles(Engine& engine, Transform& parent, std::string name, const std::shared_ptr<Material>& material);

// Plays the particle systems of its object and below each time it is enabled, so a pooled effect
// shows again at every use.
class ParticlesOnEnable : public Component {
public:
    void OnEnable() override;
};

}  // namespace qv
