/*
 * Holds two bounds and draws a random float from them.
 */
#pragma once

#include "game/frame/rnd_util.hpp"

namespace qv {

struct FloatRange {
    float min = 0;
    float max = 0;

    float RandomValueInRange() const { return RndUtil::RangeF(min, max); }
};

}  // namespace qv
