#pragma once
#include <span>

#include "game/frame/pool_warm_up.hpp"

namespace qv {

// What the pools hold ready before play, by template path: the most instances of each that an
// hour of piloted Journey held at once (`quelvar_soak --warm-set`), plus a quarter.
std::span<const PoolWarmCount> PoolWarmSet();

}  // namespace qv
