#include <gtest/gtest.h>

#include "engine/core/random_seed.hpp"

namespace qv {
namespace {

TEST(RandomSeedTest, EachStreamGetsItsOwnRepeatableSeed) {
    SetProgramSeed(42);
    const uint64_t weather = SeedFor("weather");
    EXPECT_NE(SeedFor("wisps"), weather);
    // Pinned: a run with --seed 42 must draw the same on every machine and build.
    EXPECT_EQ(weather, 1718559639472704046ULL);
    SetProgramSeed(43);
    EXPECT_NE(SeedFor("weather"), weather);
    SetProgramSeed(42);
    EXPECT_EQ(SeedFor("weather"), weather);
    EXPECT_EQ(ProgramSeed(), 42u);
}

}  // namespace
}  // namespace qv
