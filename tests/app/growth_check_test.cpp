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
    EXPECT_TRUE(Growing({0, 100, 100, 100, 100, 100, 104, 107, 109}).empty());
    EXPECT_FALSE(Growing({0, 100, 100, 100, 100, 100, 106, 111, 116}).empty());
    // A figure that swings with the moment may peak late without growing, and a rise within
    // its own spread is no growth either.
    EXPECT_TRUE(Growing({0, 30, 5, 20, 0, 10, 0, 46, 8}).empty());
    EXPECT_TRUE(Growing({0, 0, 0, 20, 60, 90, 45, 100, 70}).empty());
    // Fewer than three samples say nothing.
    EXPECT_TRUE(Growing({1, 1000}).empty());
}

TEST(GrowthCheck, OverAnHourALeakFailsAndAStepToANewPeakPasses) {
    const auto series = [](auto value) {
        std::vector<double> v;
        for (int minute = 0; minute < 60; ++minute) v.push_back(value(minute));
        return v;
    };
    // A pool that meets a busier round once and keeps its new size, wherever the step falls.
    for (int step : {25, 40, 45, 50, 55, 59}) {
        EXPECT_TRUE(Growing(series([step](int m) { return m < step ? 10.0 : 16.0; })).empty()) << "step at " << step;
        // The same with a count that wanders by one from minute to minute.
        EXPECT_TRUE(Growing(series([step](int m) { return (m < step ? 10.0 : 16.0) + m % 2; })).empty())
            << "noisy step at " << step;
    }
    // A plateau with noise.
    EXPECT_TRUE(Growing(series([](int m) { return 400.0 + (m * 7) % 5; })).empty());
    // Leaks: one object a minute, a megabyte a minute with the memory check's margins,
    // and a leak that only starts in the middle third.
    EXPECT_FALSE(Growing(series([](int m) { return 100.0 + m; })).empty());
    EXPECT_FALSE(Growing(series([](int m) { return 25.0 + m + (m * 7) % 3; }), 8, 0.05).empty());
    EXPECT_FALSE(Growing(series([](int m) { return m < 30 ? 50.0 : 50.0 + (m - 30) * 2; })).empty());
}

TEST(GrowthCheck, AFigureMissingFromSomeSamplesReadsZeroThere) {
    GrowthCheck check(3, 0.1);
    for (int i = 0; i < 6; ++i) check.Sample({{"steady", 5}});
    for (int late : {10, 20, 30}) check.Sample({{"steady", 5}, {"late", double(late)}});
    const auto growing = check.Growing();
    ASSERT_EQ(growing.size(), 1u);
    EXPECT_EQ(growing[0].name, "late");
    EXPECT_EQ(growing[0].middleMedian, 0);
    EXPECT_EQ(growing[0].lastMedian, 20);
    // Appearing late and staying level is a step, not growth.
    GrowthCheck level(3, 0.1);
    for (int i = 0; i < 9; ++i) level.Sample(i < 6 ? std::map<std::string, double, std::less<>>{} : std::map<std::string, double, std::less<>>{{"late", 20}});
    EXPECT_TRUE(level.Growing().empty());
}

}  // namespace
}  // namespace qv
