#include "content/galaxy/galaxy_looks.hpp"

#include "content/world/look_materials.hpp"

namespace qv {

namespace {

// A surface that shines with a light of its own.
std::shared_ptr<Material> Lit(glm::vec4 colour, glm::vec4 emission) {
    auto m = LitMaterial(colour);
    m->SetColor("_EmissionColor", emission);
    return m;
}

std::shared_ptr<Material> Ribbon() { return std::make_shared<Material>("Ribbon", RenderQueue::Transparent); }

std::shared_ptr<Material> Particle(glm::vec4 tint) {
    auto m = std::make_shared<Material>("Particle", RenderQueue::Additive);
    m->SetColor("_TintColor", tint);
    return m;
}

GalaxyLooks Make() {
    GalaxyLooks g;
    g.starCore = Lit({1, 0.98f, 0.92f, 1}, {1, 0.95f, 0.85f, 1});
    g.starGlow = GlowMaterial({0.75f, 0.85f, 1, 1}, 2.4f, 1.4f);
    g.orbit = Ribbon();
    g.aura = GlowMaterial({1, 0.85f, 0.45f, 0.7f}, 1.4f, 2.2f);
    g.sparkle = Particle({1, 1, 1, 1});
    // Lit crystals burn gold in a halo; dark ones are cold slate with no light of their own.
    g.crystalLit = Lit({1, 0.86f, 0.4f, 1}, {0.95f, 0.7f, 0.25f, 1});
    g.crystalLit->SetColor("_RimColor", glm::vec4(1, 1, 0.8f, 1));
    g.crystalLit->SetFloat("_RimRange", 1.6f);
    g.crystalLitHalo = GlowMaterial({1, 0.72f, 0.2f, 0.8f}, 1.3f, 1.8f);
    g.crystalDark = Lit({0.16f, 0.2f, 0.3f, 1}, {0.02f, 0.03f, 0.06f, 1});
    g.crystalDark->SetColor("_RimColor", glm::vec4(0.3f, 0.4f, 0.6f, 1));
    g.crystalDark->SetFloat("_RimRange", 2.5f);
    g.ripple = Ribbon();
    g.constellation = Ribbon();
    g.highwayBody = GlowMaterial({0.5f, 0.8f, 1, 0.16f}, 0.7f, 1.0f);  // a faint lane, not a wall
    g.highwayWind = Particle({0.75f, 0.9f, 1, 0.8f});
    // A galaxy hangs thousands of units behind the flight plane, far past the day's fog.
    for (Material* m : {g.starCore.get(), g.starGlow.get(), g.orbit.get(), g.aura.get(), g.sparkle.get(),
                        g.crystalLit.get(), g.crystalLitHalo.get(), g.crystalDark.get(), g.ripple.get(),
                        g.constellation.get(), g.highwayBody.get(),
                        g.highwayWind.get()}) {
        m->SetFloat("_NoFog", 1);
    }
    return g;
}

}  // namespace

const GalaxyLooks& GalaxyLook() {
    static const GalaxyLooks looks = Make();
    return looks;
}

}  // namespace qv
