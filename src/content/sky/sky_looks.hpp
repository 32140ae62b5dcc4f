#pragma once
#include <array>
#include <memory>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/texture.hpp"

namespace qv {

class DayManager;

// The sky clock's eight colours: each part of the day reads at a glance.
void PaintDayColours(DayManager& day);

// The materials of the sky's elements, one each, since each element fades on its own.
struct SkyLooks {
    std::shared_ptr<Material> farThick, farThin, nearThin, nearThick, thunder, lightning, overcast, fog, stars,
        lessCloud, flyCloud, roundCloud, rain, snow, meteor;
    Texture rainStreak;
    // The world's cloud blobs turned over (flat side away from the camera), so a piece is one
    // object whose yaw and scale the layer sets.
    std::array<std::shared_ptr<Mesh>, 3> blobs;
};

const SkyLooks& SkyLook();

}  // namespace qv
