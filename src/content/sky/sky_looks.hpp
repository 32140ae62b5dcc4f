#pragma once
#include <memory>

#include "engine/render/material.hpp"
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
};

const SkyLooks& Sky();

}  // namespace qv
