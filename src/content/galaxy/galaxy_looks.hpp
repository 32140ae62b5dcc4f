#pragma once
#include <memory>

#include "engine/render/material.hpp"

namespace qv {

// The shared materials of galaxies and their riddles, made once, so every star, ring or crystal
// of a look is drawn in one instanced call.
struct GalaxyLooks {
    std::shared_ptr<Material> starCore;   // a star's white-hot body
    std::shared_ptr<Material> starGlow;   // the light round it that makes it read as a star far off
    std::shared_ptr<Material> orbit;      // a thin luminous ring line
    std::shared_ptr<Material> aura;       // the soft shine round a star that carries a riddle
    std::shared_ptr<Material> sparkle;
    std::shared_ptr<Material> crystalLit;
    std::shared_ptr<Material> crystalLitHalo;
    std::shared_ptr<Material> crystalDark;
    std::shared_ptr<Material> ripple;        // the streak of light a touch sends along the links
    std::shared_ptr<Material> constellation;  // the faint lines between riddle stars
    std::shared_ptr<Material> highwayBody;
    std::shared_ptr<Material> highwayWind;
};

const GalaxyLooks& GalaxyLook();

}  // namespace qv
