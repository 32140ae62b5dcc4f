#include "content/creatures/friend_looks.hpp"

#include "content/creatures/creature_parts.hpp"
#include "content/world/look_materials.hpp"
#include "engine/render/mesh_builders.hpp"

namespace qv {

namespace {

constexpr bool kBlended = true;

// The kind colours: gold, sky blue, rose, leaf green, violet and the pale Flow companion.
constexpr std::array<glm::vec4, 6> kKinds{{{0.95f, 0.95f, 1, 1},
                                           {1, 0.78f, 0.25f, 1},
                                           {0.35f, 0.75f, 1, 1},
                                           {1, 0.45f, 0.6f, 1},
                                           {0.45f, 0.9f, 0.4f, 1},
                                           {0.7f, 0.5f, 1, 1}}};

FriendLooks Make() {
    FriendLooks l;
    l.sphere = std::make_shared<Mesh>(MeshBuilders::Sphere(0.5f, 16, 10));
    l.column = std::make_shared<Mesh>(MeshBuilders::Cylinder(0.5f, 1, 6));
    l.disc = std::make_shared<Mesh>(MeshBuilders::Ring(0, 0.5f, 40));
    l.ring = std::make_shared<Mesh>(MeshBuilders::Ring(0.44f, 0.5f, 64));
    l.body = std::make_shared<Mesh>(MeshBuilders::Octahedron(0.5f));
    l.wing = std::make_shared<Mesh>(MeshBuilders::Box({1, 0.45f, 0.06f}));

    // Dark weathered stone whose rim brightens as the light grows (a smaller rim range).
    l.stone = LitMaterial({0.36f, 0.36f, 0.4f, 1}, {0.05f, 0.06f, 0.09f, 1}, {0.75f, 0.9f, 1, 1}, 10);
    l.pylonGlow = GlowMaterial({0.75f, 0.9f, 1, 0.9f}, 2.2f, 4);
    l.aura = GlowMaterial({0.6f, 0.85f, 1, 0.45f}, 1.2f, 1.5f);
    l.spiritMotes = ParticleMaterial({0.95f, 0.97f, 1, 1});
    l.shards = ParticleMaterial({0.7f, 0.7f, 0.75f, 1}, kBlended);
    l.brokenStone = LitMaterial({0.3f, 0.29f, 0.3f, 1}, {0.02f, 0.02f, 0.03f, 1}, {0.4f, 0.45f, 0.5f, 1}, 6);
    for (size_t k = 0; k < kKinds.size(); ++k) {
        l.companions[k] = LitMaterial(kKinds[k], kKinds[k] * 0.45f, {1, 1, 1, 1}, 2.5f);
    }
    l.companionWing = LitMaterial({0.97f, 0.97f, 1, 1}, {0.35f, 0.35f, 0.4f, 1}, {1, 1, 1, 1}, 2);
    // Blended rather than added, and with a dark-rimmed core, so a white spirit reads on a bright
    // day sky as well as at night.
    l.whiteCore = LitMaterial({1, 1, 1, 1}, {0.85f, 0.9f, 1, 1}, {0.45f, 0.55f, 0.8f, 1}, 1.5f);
    l.whiteHalo = GlowMaterial({0.85f, 0.92f, 1, 0.75f}, 1.8f, 1.2f, kBlended);
    l.whiteTrail = std::make_shared<Material>("Ribbon", RenderQueue::Transparent);
    l.whiteTrail->SetColor("_TintColor", {0.9f, 0.95f, 1, 1});
    // Pale green (#B8FFD9), apart from the gold of boosts and gems it gathers.
    l.guardCore = LitMaterial({0.72f, 1, 0.85f, 1}, {0.3f, 0.55f, 0.42f, 1}, {0.9f, 1, 0.95f, 1}, 1.8f);
    l.guardHalo = GlowMaterial({0.72f, 1, 0.85f, 0.6f}, 1.6f, 1.3f, kBlended);
    return l;
}

}  // namespace

const FriendLooks& FriendLook() {
    static const FriendLooks looks = Make();
    return looks;
}

}  // namespace qv
