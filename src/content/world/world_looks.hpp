#pragma once
#include <array>
#include <memory>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace qv {

// The meshes and materials of everything the sky's cells hold, made once and shared by every
// instance, so that all clouds, gems or wisps of one look are drawn in one instanced call.
struct WorldLooks {
    std::array<std::shared_ptr<Mesh>, 3> blobs;  // lumpy cloud puffs, flat side down
    std::shared_ptr<Mesh> sphere;
    std::shared_ptr<Mesh> gem;
    std::shared_ptr<Mesh> ring;
    std::shared_ptr<Mesh> bar;
    std::shared_ptr<Mesh> quad;

    std::shared_ptr<Material> cloudCore;   // the sunlit body of a cloud
    std::shared_ptr<Material> cloudVeil;   // its soft translucent outer layer
    std::shared_ptr<Material> lightCloud;  // a wisp of thin cloud
    std::shared_ptr<Material> stormCore;
    std::shared_ptr<Material> stormVeil;
    std::shared_ptr<Material> haze;
    std::shared_ptr<Material> land;
    std::shared_ptr<Material> star;
    std::shared_ptr<Material> rain;
    std::shared_ptr<Material> gemBody;
    std::shared_ptr<Material> gemHalo;
    std::shared_ptr<Material> gemSparkle;  // the white star of a gem's glint
    std::shared_ptr<Material> boostRing;
    std::shared_ptr<Material> boostCore;
    std::shared_ptr<Material> boostHalo;
    std::shared_ptr<Material> cageBars;
    std::shared_ptr<Material> captive;
    std::array<std::shared_ptr<Material>, 4> wispCores;
    std::shared_ptr<Material> wispHalo;
    std::shared_ptr<Material> guardBody;
    std::shared_ptr<Material> guardHalo;
    std::shared_ptr<Material> river;
};

const WorldLooks& Looks();

}  // namespace qv
