#pragma once
#include <memory>
#include <random>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace qv {

class Engine;
class GameObject;
class Transform;

// A child drawing a shared mesh with a shared material.
GameObject* LookPart(Engine& engine, Transform& parent, const std::shared_ptr<Mesh>& mesh,
                     const std::shared_ptr<Material>& material, const glm::vec3& at, const glm::vec3& scale,
                     float headingDegrees = 0);

// A cloud puff: one of the shared blobs, flat side away from the camera, at a random heading.
GameObject* CloudPuff(Engine& engine, Transform& parent, std::minstd_rand& random,
                      const std::shared_ptr<Material>& material, const glm::vec3& at, const glm::vec3& scale);

// The random source of template builders: every build differs, and a run repeats exactly.
std::minstd_rand& LookRandom();
float Uniform(std::minstd_rand& random, float low, float high);

}  // namespace qv
