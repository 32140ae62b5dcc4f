#pragma once
#include <array>
#include <memory>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace qv {

// The meshes and materials of the sky's friends: stone pylons with their glow and aura, the
// companions in their kind colours, and the white and guard spirits. Made once and shared, so
// that each look is one instanced draw however many are in the sky.
struct FriendLooks {
    std::shared_ptr<Mesh> sphere;
    std::shared_ptr<Mesh> column;  // a faceted stone column, 1 across and 1 tall along z
    std::shared_ptr<Mesh> disc;
    std::shared_ptr<Mesh> ring;
    std::shared_ptr<Mesh> body;    // a companion's body, pointed along +y
    std::shared_ptr<Mesh> wing;    // a companion's wing, running out along +x

    std::shared_ptr<Material> stone;       // lit by "_RimRange"
    std::shared_ptr<Material> pylonGlow;   // its glow, by "_GlowRange"
    std::shared_ptr<Material> aura;
    std::shared_ptr<Material> spiritMotes;
    std::shared_ptr<Material> shards;
    std::shared_ptr<Material> brokenStone;
    std::array<std::shared_ptr<Material>, 6> companions;  // by kind
    std::shared_ptr<Material> companionWing;
    std::shared_ptr<Material> whiteCore;
    std::shared_ptr<Material> whiteHalo;
    std::shared_ptr<Material> whiteTrail;
    std::shared_ptr<Material> guardCore;
    std::shared_ptr<Material> guardHalo;
};

const FriendLooks& FriendLook();

}  // namespace qv
