/*
 * Puts together one set of meshes and materials on the first request and hands that same set to
 * every later caller. Small helpers make the glowing, lit and particle materials, and the render
 * queue decides whether a colour is added to what lies behind it or blended over it. Because the
 * materials are shared, changing one at run time changes everything drawn with it.
 */
#include "content/creatures/creature_looks.hpp"

#include "content/creatures/creature_parts.hpp"
#include "content/world/look_materials.hpp"
#include "engine/render/mesh_builders.hpp"

namespace qv {

namespace {

// Only Transparent is told apart: any other queue gives the same glow as the default.
std::shared_ptr<Material> Glow(glm::vec4 tint, float strength, float range, RenderQueue queue = RenderQueue::Additive) {
    return GlowMaterial(tint, strength, range, queue == RenderQueue::Transparent);
}

// The factor scales all four channels, alpha included: a red of 0.8 with alpha 1 becomes 0.64 with
// alpha 0.8.
std::shared_ptr<Material> Core(glm::vec4 colour, glm::vec4 rim) { return LitMaterial(colour, colour * 0.8f, rim, 2); }

std::shared_ptr<Material> Sparks(const char* shader, glm::vec4 tint, RenderQueue queue) {
    auto m = std::make_shared<Material>(shader, queue);
    m->SetColor("_TintColor", tint);
    return m;
}

CreatureLooks Make() {
    CreatureLooks l;
    // With a radius of 0.5 the sphere is one unit across, so the scale of a part made from it
    // reads as its diameter.
    l.sphere = std::make_shared<Mesh>(MeshBuilders::Sphere(0.5f, 16, 10));
    l.ring = std::make_shared<Mesh>(MeshBuilders::Ring(0.42f, 0.5f, 48));
    l.disc = std::make_shared<Mesh>(MeshBuilders::Cylinder(0.5f, 0.05f, 32));

    l.cores = {Core({0.8f, 0.05f, 0.06f, 1}, {1, 0.35f, 0.2f, 1}), Core({1, 0.38f, 0.05f, 1}, {1, 0.8f, 0.3f, 1}),
               Core({0.7f, 0.05f, 0.6f, 1}, {1, 0.4f, 0.9f, 1})};
    // Blended rather than added, so the halo stays blood-red on a bright day sky.
    l.halo = Glow({0.75f, 0.02f, 0.04f, 0.7f}, 1.6f, 1.6f, RenderQueue::Transparent);
    // The three share strength, range and alpha, and differ only in the green and blue of their
    // tint.
    l.pulses = {Glow({1, 0.1f, 0.08f, 0.9f}, 5, 0.5f), Glow({1, 0.2f, 0.05f, 0.9f}, 5, 0.5f),
                Glow({1, 0.05f, 0.2f, 0.9f}, 5, 0.5f)};
    l.shell = Glow({1, 0.25f, 0.2f, 0.45f}, 1.2f, 0.8f);
    l.trail = std::make_shared<Material>("Ribbon", RenderQueue::Transparent);
    l.trail->SetColor("_TintColor", {0.8f, 0.05f, 0.05f, 1});
    l.trailParticles = Sparks("Particle", {1, 0, 0, 1}, RenderQueue::Additive);
    l.burstSpark = Sparks("Particle", {1, 0.3f, 0.15f, 1}, RenderQueue::Additive);
    l.boostSpark = Sparks("Particle", {0.5f, 0.9f, 1, 1}, RenderQueue::Additive);
    // This and the next two are blended, so they can darken a bright background, which the
    // additive sparks above cannot.
    l.shard = Sparks("Particle", {0.9f, 0.85f, 0.7f, 1}, RenderQueue::Transparent);
    l.hurtFog = Sparks("Particle", {0.9f, 0.08f, 0.1f, 0.8f}, RenderQueue::Transparent);
    l.feather = Sparks("Particle", {1, 0.62f, 0.25f, 1}, RenderQueue::Transparent);
    l.deathLight = Sparks("Particle", {1, 0.88f, 0.6f, 1}, RenderQueue::Additive);
    l.swampBody = std::make_shared<Material>("Lit", RenderQueue::Transparent);
    l.swampBody->SetColor({0.2f, 0.3f, 0.12f, 1});
    // The opacity is given apart from the colour, whose own alpha stays at 1.
    l.swampBody->SetFloat("_Alpha", 0.75f);
    l.swampGlow = Glow({0.45f, 0.6f, 0.2f, 0.5f}, 1.2f, 1.4f);
    l.fogRing = Glow({0.95f, 0.95f, 1, 0.55f}, 1.4f, 1.2f);
    l.heal = Glow({0.55f, 1, 0.65f, 0.9f}, 2, 1.4f);
    l.healTrail = std::make_shared<Material>("Ribbon", RenderQueue::Additive);
    l.healTrail->SetColor("_TintColor", {0.6f, 1, 0.7f, 1});
    // Blended and faint, so the bird shows through its shield.
    l.shieldBubble = Glow({0.7f, 0.9f, 1, 0.3f}, 0.8f, 1.5f, RenderQueue::Transparent);
    return l;
}

}  // namespace

// The set is built once, even if several threads ask first at the same moment, and the reference
// stays valid until the program's static objects are destroyed.
const CreatureLooks& CreatureLook() {
    static const CreatureLooks looks = Make();
    return looks;
}

}  // namespace qv
