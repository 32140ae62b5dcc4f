#pragma once
#include <array>
#include <memory>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace qv {

// The meshes and materials of the wisps and their effects, made once and shared by every
// instance so that all wisps of one look are drawn in one instanced call. Wisps read as hostile at
// a glance: blood-red cores with a hot rim, a red halo, red trails and a beating glow.
struct CreatureLooks {
    std::shared_ptr<Mesh> sphere;
    std::shared_ptr<Mesh> ring;
    std::shared_ptr<Mesh> disc;

    std::array<std::shared_ptr<Material>, 3> cores;  // by strength
    std::shared_ptr<Material> halo;
    std::array<std::shared_ptr<Material>, 3> pulses;  // one per beat frequency
    std::shared_ptr<Material> shell;
    std::shared_ptr<Material> trail;
    std::shared_ptr<Material> trailParticles;
    std::shared_ptr<Material> burstSpark;
    std::shared_ptr<Material> boostSpark;
    std::shared_ptr<Material> shard;
    std::shared_ptr<Material> hurtFog;
    std::shared_ptr<Material> feather;     // the bird's warm feathers, blown apart at its end
    std::shared_ptr<Material> deathLight;  // the gold-white light that goes with them
    std::shared_ptr<Material> swampBody;
    std::shared_ptr<Material> swampGlow;
    std::shared_ptr<Material> fogRing;
    std::shared_ptr<Material> heal;
    std::shared_ptr<Material> healTrail;
    std::shared_ptr<Material> shieldBubble;
};

const CreatureLooks& CreatureLook();

}  // namespace qv
