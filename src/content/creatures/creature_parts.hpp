#pragma once
#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.hpp"

namespace qv {

class Engine;
class GameObject;
class Material;
class Mesh;
class ParticleSystem;
class SphereCollider;
class Transform;

// A named child drawing a shared mesh with a shared material.
GameObject* MeshPart(Engine& engine, Transform& parent, std::string name, const std::shared_ptr<Mesh>& mesh,
                     const std::shared_ptr<Material>& material, const glm::vec3& scale);

// A particle system on a new child that emits nothing until told.
ParticleSystem* Particles(Engine& engine, Transform& parent, std::string name, const std::shared_ptr<Material>& material);

// A sensor child: a trigger sphere on a kinematic body of its own, so that what it meets is told
// to it alone and not to the creature's root as well.
GameObject* SensorPart(Engine& engine, GameObject& root, std::string name, float radius);

// The particles' material of creature looks (their glows and bodies are the looks' own kinds).
std::shared_ptr<Material> ParticleMaterial(glm::vec4 tint, bool blended = false);

// Plays the particle systems of its object and below each time it is enabled, so a pooled effect
// shows again at every use.
class ParticlesOnEnable : public Component {
public:
    void OnEnable() override;
};

}  // namespace qv
