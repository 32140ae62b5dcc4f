/*
 * Makes the child objects that looks are put together from, and supplies the random numbers they
 * vary by. Meshes and materials stay shared, so a part adds just an object, its transform and a
 * renderer.
 */
#include "content/world/look_parts.hpp"

#include "content/world/world_looks.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/random_seed.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace qv {

GameObject* LookPart(Engine& engine, Transform& parent, const std::shared_ptr<Mesh>& mesh,
                     const std::shared_ptr<Material>& material, const glm::vec3& at, const glm::vec3& scale,
                     float headingDegrees) {
    GameObject* part = engine.CreateObject("Look", &parent);
    part->transform().SetLocalPosition(at);
    part->transform().SetLocalScale(scale);
    if (headingDegrees != 0) part->transform().SetLocalEulerAngles({0, 0, headingDegrees});
    part->AddComponent<MeshRenderer>(mesh, material);
    return part;
}

GameObject* CloudPuff(Engine& engine, Transform& parent, std::minstd_rand& random,
                      const std::shared_ptr<Material>& material, const glm::vec3& at, const glm::vec3& scale) {
    const auto& blobs = Looks().blobs;
    // The modulo needs at least one blob in the list. Each puff takes two draws, the blob first
    // and the heading after it.
    GameObject* puff = LookPart(engine, parent, blobs[random() % blobs.size()], material, at, scale);
    // The blobs are flat underneath (-z); the camera looks along +z, so they are turned over.
    puff->transform().SetLocalEulerAngles({180, 0, Uniform(random, 0, 360)});
    return puff;
}

std::minstd_rand& LookRandom() {
    // Builders share this one sequence, so an added draw or a changed build order alters the looks
    // that come later. The `| 1u` keeps the seed from being 0.
    static std::minstd_rand random(uint32_t(SeedFor("world looks")) | 1u);
    return random;
}

// The smallest draw gives `low` and the largest `high`.
float Uniform(std::minstd_rand& random, float low, float high) {
    return low + (high - low) * float(random() - random.min()) / float(random.max() - random.min());
}

}  // namespace qv
