/*
 * Checks the random generator and the draws built on it: ranges, rates, points on a circle and
 * random names. Some tests compare exact sequences, others draw many times and check the bounds.
 * RndUtil draws through static functions, and constructing an instance with a seed restarts their
 * sequence; MathUtilObj instances also share one sequence, set by the latest seed. A test
 * therefore constructs its object before drawing, and a further construction in between starts the
 * sequence over.
 */
#include <array>
#include <set>
#include <string_view>

#include <gtest/gtest.h>

#include "game/frame/math_util_obj.hpp"
#include "game/frame/pcg32.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/str_util.hpp"

namespace qv::test {
namespace {

TEST(Pcg32Test, MatchesTheReferenceSequence) {
    // The reference generator's published output for seed 42, stream 54: layouts built from a
    // seed are the same on every machine.
    Pcg32 generator(42, 54);
    const std::array<uint32_t, 6> expected{0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t value : expected) EXPECT_EQ(generator.Next(), value);
}

TEST(RndUtilTest, RangeNeverReachesItsUpperBoundAndCoversTheRest) {
    // The object is never used by name; constructing it is what sets the seed.
    RndUtil reseed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = RndUtil::Range(5, 8);
        ASSERT_GE(v, 5);
        ASSERT_LT(v, 8);
        seen.insert(v);
    }
    // With 2000 draws over three values, missing one is practically impossible, and the fixed seed
    // makes every run alike.
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7}));
    EXPECT_EQ(RndUtil::Range(3, 3), 3) << "an empty range yields its lower bound";
    EXPECT_EQ(RndUtil::Rnd(0), 0);
}

TEST(RndUtilTest, RatesAtTheirEdgesAndFloatDraws) {
    RndUtil reseed(8);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_FALSE(RndUtil::Rate100(0));
        // Together the two edges catch a comparison that is off by one: 0 must never hit and 100
        // must never miss.
        ASSERT_TRUE(RndUtil::Rate100(100));
        ASSERT_FALSE(RndUtil::Rate(0.5f, 0.0f)) << "the ceiling caps the rate";
        const float f = RndUtil::Rnd();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        const float jittered = RndUtil::RawF(10);
        // For 10 the result may stray by 2 either way, a fifth of the value.
        ASSERT_GE(jittered, 8.0f);
        ASSERT_LE(jittered, 12.0f);
    }
    const glm::vec2 p = RndUtil::RndOnCircle(3);
    // The radius is 3, so the squared length is 9 up to float rounding.
    EXPECT_NEAR(p.x * p.x + p.y * p.y, 9.0f, 1e-3);
}

TEST(RndUtilTest, TheSameSeedRepeatsTheSequence) {
    RndUtil first(99);
    std::array<int, 8> a{};
    for (int& v : a) v = RndUtil::Rnd(1000);
    // The first object is still alive here, so it is the construction that restarts the sequence,
    // not the end of the old object.
    RndUtil again(99);
    for (int v : a) EXPECT_EQ(RndUtil::Rnd(1000), v);
}

TEST(MathUtilObjTest, EveryInstanceDrawsFromTheLatestSeed) {
    MathUtilObj older(1);
    MathUtilObj newer(2);
    std::array<int, 6> drawn{};
    // Even draws go through the older object and odd ones through the newer. With one shared
    // sequence these are simply the first six draws of seed 2, which the fresh object then
    // repeats.
    for (size_t i = 0; i < drawn.size(); ++i) drawn[i] = i % 2 ? newer.Rnd(1000) : older.Rnd(1000);

    MathUtilObj fresh(2);
    for (int v : drawn) EXPECT_EQ(fresh.Rnd(1000), v);
}

TEST(MathUtilObjTest, AGalaxyNameGivesTheSameSequenceEverywhere) {
    // Pinned values: a change here changes every galaxy a player has seen.
    EXPECT_EQ(MathUtilObj::SeedOf("BCDFG"), -1871247791);
    MathUtilObj galaxy(12345);
    for (int expected : {475, 652, 71, 331, 737, 157}) EXPECT_EQ(galaxy.Rnd(1000), expected);
}

TEST(MathUtilObjTest, CircleDrawsStayInTheUnitDiscAndReachEveryQuadrant) {
    MathUtilObj m(5);
    std::set<int> quadrants;
    for (int i = 0; i < 500; ++i) {
        const glm::vec2 p = m.RndInCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f + 1e-6f);
        // Numbers the quadrants 0 to 3: x adds 0 or 1 and y adds 0 or 2, so (-0.5, 0.5) gives 0 +
        // 2 = 2.
        quadrants.insert((p.x < 0 ? 0 : 1) + (p.y < 0 ? 0 : 2));
        const glm::vec2 q = m.RndOnCircle();
        ASSERT_NEAR(q.x * q.x + q.y * q.y, 1.0f, 1e-5);
    }
    EXPECT_EQ(quadrants.size(), 4u);
}

TEST(StrUtilTest, GalaxyNamesAreFiveToEightConsonantsAndDiffer) {
    // The alphabet without A, E, I, O and U; Y counts as a consonant here.
    constexpr std::string_view letters = "BCDFGHJKLMNPQRSTVWXYZ";
    std::set<std::string> names;
    std::set<size_t> lengths;
    for (int i = 0; i < 200; ++i) {
        const std::string name = StrUtil::GetRndGalaxyName();
        lengths.insert(name.size());
        for (char c : name) ASSERT_NE(letters.find(c), std::string_view::npos) << name;
        names.insert(name);
    }
    // Equality also demands that each of the four lengths turns up among the 200 names.
    EXPECT_EQ(lengths, (std::set<size_t>{5, 6, 7, 8}));
    EXPECT_EQ(names.size(), 200u) << "names drawn one right after another still differ";
    EXPECT_EQ(StrUtil::RndStr(8).size(), 8u);
}

}  // namespace
}  // namespace qv::test
