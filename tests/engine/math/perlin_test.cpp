#include "engine/math/perlin.hpp"

#include <cmath>

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(PerlinNoise, StaysInUnitRangeVariesSmoothlyAndRepeats) {
    float lo = 1, hi = 0;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            const float x = -50.0f + i * 0.37f, y = -20.0f + j * 0.41f;
            const float v = PerlinNoise(x, y);
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, 1.0f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            // Smooth: a tiny step moves the value by a tiny amount.
            ASSERT_NEAR(PerlinNoise(x + 0.001f, y), v, 0.01f);
        }
    }
    EXPECT_LT(lo, 0.25f);  // it really varies over its range
    EXPECT_GT(hi, 0.75f);
    EXPECT_EQ(PerlinNoise(3.3f, 7.7f), PerlinNoise(3.3f, 7.7f));
    EXPECT_NEAR(PerlinNoise(3.3f, 7.7f), PerlinNoise(3.3f + 256.0f, 7.7f), 1e-4f);
}

}  // namespace
}  // namespace qv
