#include "content/world/world_looks.hpp"

#include <algorithm>

#include "content/world/look_materials.hpp"
#include "engine/render/mesh_builders.hpp"

namespace qv {

namespace {

std::shared_ptr<Material> Lit(glm::vec4 colour, RenderQueue queue = RenderQueue::Opaque) {
    return LitMaterial(colour, queue);
}

std::shared_ptr<Material> Glow(glm::vec4 tint, float strength, float range) { return GlowMaterial(tint, strength, range); }

// A cloud's look: white where the sun falls, the sky's blue in its shade, a bright rim. Every
// part fades out toward its silhouette, so no cloud has a hard polygon edge with or without
// multisampling: a core is solid where it faces the eye, a veil (alpha below 1) only dense there
// and lighter in its shade, so veils laid over each other whiten rather than grey.
std::shared_ptr<Material> Cloud(glm::vec4 body, glm::vec4 shade, float alpha) {
    const bool veil = alpha < 1;
    auto m = Lit(body, RenderQueue::Transparent);
    m->SetColor("_BackColor", veil ? glm::vec4(glm::vec3(shade), shade.a * 0.5f) : shade);
    m->SetColor("_RimColor", glm::vec4(0.3f, 0.33f, 0.4f, 1));
    m->SetFloat("_RimRange", 2.5f);
    m->SetFloat("_Alpha", veil ? std::min(alpha * 2.2f, 0.9f) : alpha);
    m->SetFloat("_SoftEdge", veil ? 0.6f : 0.5f);
    return m;
}

WorldLooks Make() {
    WorldLooks w;
    for (uint32_t i = 0; i < w.blobs.size(); ++i) {
        w.blobs[i] = std::make_shared<Mesh>(MeshBuilders::SoftBlob(0.5f, 11 + i * 7));
        // Below this radius on the screen the lumps' outline reads the same in 80 faces as in 320.
        w.blobs[i]->standIn = std::make_shared<Mesh>(MeshBuilders::SoftBlob(0.5f, 11 + i * 7, 0.25f, 1));
        w.blobs[i]->standInBelowPixels = 64;
    }
    w.sphere = std::make_shared<Mesh>(MeshBuilders::Sphere(0.5f, 16, 10));
    w.gem = std::make_shared<Mesh>(MeshBuilders::Octahedron(0.5f));
    w.ring = std::make_shared<Mesh>(MeshBuilders::Ring(0.38f, 0.5f, 40));
    w.bar = std::make_shared<Mesh>(MeshBuilders::Box(glm::vec3(1.0f)));
    w.quad = std::make_shared<Mesh>(MeshBuilders::Quad(1, 1));

    const glm::vec4 shade{0.5f, 0.6f, 0.8f, 0.8f};
    w.cloudCore = Cloud({0.86f, 0.87f, 0.9f, 1}, shade, 1);
    w.cloudVeil = Cloud({0.84f, 0.86f, 0.9f, 1}, shade, 0.34f);
    w.lightCloud = Cloud({0.9f, 0.91f, 0.94f, 1}, {0.6f, 0.7f, 0.88f, 0.6f}, 0.38f);
    w.stormCore = Cloud({0.56f, 0.6f, 0.68f, 1}, {0.25f, 0.28f, 0.38f, 0.85f}, 1);
    w.stormVeil = Cloud({0.5f, 0.54f, 0.62f, 1}, {0.25f, 0.28f, 0.38f, 0.85f}, 0.35f);
    w.haze = Cloud({0.9f, 0.93f, 0.98f, 1}, {0.75f, 0.8f, 0.92f, 0.4f}, 0.14f);
    w.land = Lit({0.36f, 0.5f, 0.38f, 1});
    w.land->SetColor("_BackColor", glm::vec4(0.2f, 0.3f, 0.36f, 0.5f));
    w.star = Glow({0.85f, 0.9f, 1, 1}, 2.2f, 1.5f);
    w.rain = std::make_shared<Material>("Particle", RenderQueue::Transparent);
    w.rain->SetColor("_TintColor", glm::vec4(0.75f, 0.82f, 0.95f, 0.55f));

    // Gems: a faceted cyan-white crystal in a halo of its own light, with a white glint; boosts
    // gold, so the two never read alike.
    w.gemBody = Lit({0.62f, 0.96f, 1, 1});
    w.gemBody->SetColor("_EmissionColor", glm::vec4(0.3f, 0.6f, 0.68f, 1));
    w.gemBody->SetColor("_RimColor", glm::vec4(0.9f, 1, 1, 1));
    w.gemBody->SetFloat("_RimRange", 1.5f);
    w.gemHalo = Glow({0.62f, 0.96f, 1, 0.85f}, 1.8f, 2.2f);
    w.gemSparkle = std::make_shared<Material>("Unlit", RenderQueue::Additive);
    w.gemSparkle->SetColor({1, 1, 1, 1});

    w.boostRing = Glow({1, 0.83f, 0.42f, 0.9f}, 1.8f, 1.2f);
    w.boostCore = Lit({1, 0.88f, 0.55f, 1});
    w.boostCore->SetColor("_EmissionColor", glm::vec4(0.75f, 0.55f, 0.2f, 1));
    w.boostHalo = Glow({1, 0.8f, 0.35f, 0.8f}, 1.6f, 2.2f);

    w.cageBars = Lit({0.78f, 0.6f, 0.32f, 1});
    w.cageBars->SetColor("_EmissionColor", glm::vec4(0.18f, 0.12f, 0.04f, 1));
    w.cageBars->SetColor("_RimColor", glm::vec4(1, 0.85f, 0.5f, 1));
    w.captive = Glow({1, 0.9f, 0.6f, 0.8f}, 1.2f, 2);

    const glm::vec4 wisps[] = {{0.75f, 0.08f, 0.12f, 1}, {0.85f, 0.2f, 0.1f, 1}, {0.6f, 0.05f, 0.25f, 1},
                               {0.9f, 0.1f, 0.3f, 1}};
    for (size_t i = 0; i < w.wispCores.size(); ++i) {
        w.wispCores[i] = Lit(wisps[i]);
        w.wispCores[i]->SetColor("_EmissionColor", wisps[i] * 0.6f);
        w.wispCores[i]->SetColor("_RimColor", glm::vec4(1, 0.4f, 0.35f, 1));
    }
    w.wispHalo = Glow({1, 0.18f, 0.15f, 0.85f}, 1.5f, 1.8f);

    w.guardBody = Lit({1, 0.88f, 0.45f, 1});
    w.guardBody->SetColor("_EmissionColor", glm::vec4(0.6f, 0.45f, 0.15f, 1));
    w.guardHalo = Glow({1, 0.8f, 0.35f, 0.9f}, 1.8f, 1.6f);

    w.river = std::make_shared<Material>("Ribbon", RenderQueue::Transparent);
    return w;
}

}  // namespace

const WorldLooks& Looks() {
    static const WorldLooks looks = Make();
    return looks;
}

}  // namespace qv
