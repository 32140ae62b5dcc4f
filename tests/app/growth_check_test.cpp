#include <gtest/gtest.h>

#include "app/growth_check.hpp"

namespace qv {
namespace {

std::vector<std::string> Growing(const std::vector<double>& samples, double absolute = 3, double share = 0.1) {
    GrowthCheck check(absolute, share);
    for (double v : samples) check.Sample({{"figure", v}});
    std::vector<std::string> names;
    for (const auto& g : check.Growing()) names.push_back(g.name);
    return names;
}

TEST(GrowthCheck, AFigureThatLevelsOffPassesAndOneThatClimbsFails) {
    // A warm-up that fills, then a plateau with noise: passes, however high.
    EXPECT_TRUE(Growing({10, 200, 400, 500, 505, 498, 503, 501, 507}).empty());
    // A slow leak of a few per sample fails once it is past the margin (here 10 % of 125).
    EXPECT_EQ(Growing({100, 105, 110, 115, 120, 125, 130, 135, 140}), std::vector<std::string>{"figure"});
    // The margin is the larger of the absolute and the relative one.
    EXPECT_TRUE(Growing({0, 100, 100, 100, 100, 100, 109, 109, 109}).empty());
    EXPECT_FALSE(Growing({0, 100, 100, 100, 100, 100, 111, 111, 111}).empty());
    // A figure that swings with the moment may peak late without growing, and a rise within
    // its own spread is no growth either.
    EXPECT_TRUE(Growing({0, 30, 5, 20, 0, 10, 0, 46, 8}).empty());
    EXPECT_TRUE(Growing({0, 0, 0, 20, 60, 90, 45, 100, 70}).empty());
    // Fewer than three samples say nothing.
    EXPECT_TRUE(Growing({1, 1000}).empty());
}

TEST(GrowthCheck, AFigureMissingFromSomeSamplesReadsZeroThere) {
    GrowthCheck check(3, 0.1);
    for (int i = 0; i < 6; ++i) check.Sample({{"steady", 5}});
    for (int i = 0; i < 3; ++i) check.Sample({{"steady", 5}, {"late", 20}});
    const auto growing = check.Growing();
    ASSERT_EQ(growing.size(), 1u);
    EXPECT_EQ(growing[0].name, "late");
    EXPECT_EQ(growing[0].middleMedian, 0);
    EXPECT_EQ(growing[0].lastMedian, 20);
}

}  // namespace
}  // namespace qv
