#include "engine/math/perlin.hpp"

#include <algorithm>

// The Debian stb library already holds the implementation; only the declarations are needed.
#include <stb_perlin.h>

namespace qv {

float PerlinNoise(float x, float y) {
    // A fixed z slice of stb's 3D noise; its roughly [-1, 1] range is folded onto [0, 1].
    const float n = stb_perlin_noise3(x, y, 0.0f, 0, 0, 0);
    return std::clamp(0.5f + 0.5f * n, 0.0f, 1.0f);
}

}  // namespace qv
