/*
 * Checks that integer addition stops at INT_MAX or INT_MIN when the true sum lies beyond them and
 * is exact otherwise.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/math/saturating.hpp"

namespace qv {
namespace {

TEST(SaturatingAddTest, HoldsAtTheLimitsInsteadOfWrapping) {
    struct Case {
        int a, b, sum;
    };
    // Operands of opposite sign cannot overflow: INT_MIN + INT_MAX is exactly -1.
    const Case cases[] = {
        {2, 3, 5},
        {INT_MAX - 1, 1, INT_MAX},
        {INT_MAX, 1, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MAX, -1, INT_MAX - 1},
        {INT_MIN, -1, INT_MIN},
        {INT_MIN, INT_MAX, -1},
        {-5, 3, -2},
    };
    for (const Case& c : cases) EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

}  // namespace
}  // namespace qv
