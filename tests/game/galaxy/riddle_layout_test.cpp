/*
 * Checks the puzzle logic of riddles without a scene: which crystals a layout has, where they lie,
 * which ones a press flips, and how a scramble sets the lights. A seeded MathUtilObj drives the
 * building of a layout, and Scramble then returns a set of lights with the presses that led to it.
 * The tests sweep many seeds, because the rules must hold for whatever is drawn. Some tests ask
 * for one kind of layout directly, others go through PrepareLayout, where the number of galaxies
 * met has a say.
 */
#include <algorithm>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "game/frame/math_util_obj.hpp"
#include "game/galaxy/riddle_layout.hpp"

namespace qv {
namespace {

// all_of is true for an empty list, so callers first make sure that the layout has at least one
// crystal.
bool Solved(const std::vector<bool>& lit) { return std::all_of(lit.begin(), lit.end(), [](bool b) { return b; }); }

// Looks in a's list and not in b's, so a link both ways takes two calls.
bool Linked(const RiddleLayout& l, int a, int b) {
    const auto& n = l.nbs[size_t(a)];
    return std::find(n.begin(), n.end(), b) != n.end();
}

TEST(RiddleLayoutTest, EveryScrambleStartsUnsolvedAndItsOwnPressesSolveIt) {
    for (int cnt : {0, 1, 2, 4, 9}) {
        for (int seed = 0; seed < 300; ++seed) {
            // The factor keeps the seeds of different rounds apart, since cnt stays far below it:
            // seed 2 with cnt 4 gives 15842.
            const MathUtilObj m(seed * 7919 + cnt);
            const RiddleLayout layout = PrepareLayout(m, false, cnt);
            ASSERT_GE(layout.size(), 1u);
            RiddleScramble s = Scramble(layout, m);
            ASSERT_FALSE(Solved(s.lit)) << "seed " << seed << " cnt " << cnt;
            // A second press on the same crystal undoes the first, so running through the
            // scramble's presses again brings back the fully lit state.
            for (int i : s.presses) layout.Press(s.lit, i);
            EXPECT_TRUE(Solved(s.lit)) << "seed " << seed << " cnt " << cnt;
            // A crystal must not be in its own list, as the press already flips it.
            for (size_t i = 0; i < layout.size(); ++i) EXPECT_FALSE(Linked(layout, int(i), int(i)));
        }
    }
}

TEST(RiddleLayoutTest, APressFlipsTheCrystalAndExactlyItsLinks) {
    const MathUtilObj m(42);
    const RiddleLayout layout = TypeThree(m);
    for (int i = 0; i < int(layout.size()); ++i) {
        // All lit to begin with, so a dark crystal after the press is exactly one that was
        // flipped.
        std::vector<bool> lit(layout.size(), true);
        layout.Press(lit, i);
        for (int j = 0; j < int(layout.size()); ++j) EXPECT_EQ(lit[size_t(j)], !(j == i || Linked(layout, i, j)));
        layout.Press(lit, i);
        EXPECT_TRUE(Solved(lit));
    }
}

TEST(RiddleLayoutTest, TheFirstGalaxyAndFewMeetingsPoseGrids) {
    for (int seed = 0; seed < 200; ++seed) {
        const MathUtilObj first(seed);
        EXPECT_EQ(RiddleKind(first, true, 7), 0);
        // A second generator with the same seed, so the draw here does not depend on the one made
        // for the first galaxy.
        const MathUtilObj one(seed);
        EXPECT_LE(RiddleKind(one, false, 1), 1);
    }
    // With no galaxy met, two linked crystals, both dark after scrambling: one touch solves.
    for (int seed = 0; seed < 50; ++seed) {
        const MathUtilObj m(seed);
        const RiddleLayout layout = PrepareLayout(m, true, 0);
        ASSERT_EQ(layout.size(), 2u);
        EXPECT_TRUE(Linked(layout, 0, 1) && Linked(layout, 1, 0));
        RiddleScramble s = Scramble(layout, m);
        EXPECT_EQ(s.lit, std::vector<bool>({false, false}));
        // Odd and even seeds press different crystals, so both are shown to solve the riddle.
        layout.Press(s.lit, seed % 2);
        EXPECT_TRUE(Solved(s.lit));
    }
    // One galaxy met: 2 by 2 grids, each crystal linked to its two grid neighbours.
    for (int seed = 0; seed < 50; ++seed) {
        const MathUtilObj m(seed);
        const RiddleLayout layout = TypeOne(m, 1);
        EXPECT_EQ(layout.XSize, 2);
        EXPECT_EQ(layout.YSize, 2);
        // In a 2 by 2 grid every crystal is a corner with two direct neighbours; the diagonal one
        // is not linked.
        for (const auto& n : layout.nbs) EXPECT_EQ(n.size(), 2u);
    }
}

TEST(RiddleLayoutTest, GridsAreSquareAndLinkTheirFourNeighbours) {
    // Indexed by side length; 0 and 1 stay unused.
    int sizes[5] = {};
    for (int seed = 0; seed < 400; ++seed) {
        const MathUtilObj m(seed);
        const RiddleLayout layout = TypeOne(m, 9);
        ASSERT_EQ(layout.XSize, layout.YSize);
        ASSERT_GE(layout.XSize, 2);
        ASSERT_LE(layout.XSize, 4);
        ++sizes[layout.XSize];
        for (size_t a = 0; a < layout.size(); ++a) {
            for (size_t b = 0; b < layout.size(); ++b) {
                const float d = glm::distance(layout.positions[a], layout.positions[b]);
                // Checks both directions at once: near crystals must be linked and others must not
                // be. At a spacing of 25 a diagonal neighbour would be 35.4 away, beyond the
                // limit. a != b is needed because the distance to itself is 0.
                EXPECT_EQ(Linked(layout, int(a), int(b)), a != b && d < 25.1f);
            }
        }
    }
    // 2 with chance 2/9, 3 with 3/9, 4 with 4/9.
    EXPECT_LT(sizes[2], sizes[3]);
    EXPECT_LT(sizes[3], sizes[4]);
}

TEST(RiddleLayoutTest, RingsLieOnTheirCircleAndSidesFlipBothRingNeighbours) {
    for (int seed = 0; seed < 100; ++seed) {
        for (bool sides : {false, true}) {
            const MathUtilObj m(seed);
            const RiddleLayout layout = TypeTwo(m, sides);
            const size_t n = layout.size();
            ASSERT_GE(n, 6u);
            ASSERT_LE(n, 9u);
            // The circle grows with the number of crystals: six lie 30 from the centre, nine lie
            // 45.
            for (const glm::vec3& p : layout.positions) EXPECT_NEAR(glm::length(p), 5.0f * float(n), 1e-3f);
            for (size_t i = 0; i < n; ++i) {
                EXPECT_GE(layout.nbs[i].size(), sides ? 1u : 2u);
                if (!sides) continue;
                // The two crystals a ring step away on either side.
                int neighbours = 0;
                for (size_t j = 0; j < n; ++j) {
                    // The chord between two crystals next to each other on the circle, 2 * radius
                    // * sin(pi / n). For n = 6 and radius 30 it is 30, while two steps away is
                    // about 52, so the small tolerance picks out the direct neighbours.
                    const float step = 2.0f * 5.0f * float(n) * std::sin(3.14159265f / float(n));
                    if (j != i && std::fabs(glm::distance(layout.positions[i], layout.positions[j]) - step) < 1e-2f) {
                        EXPECT_TRUE(Linked(layout, int(i), int(j)));
                        ++neighbours;
                    }
                }
                // Makes sure that the loop really found both neighbours; without it, a wrong step
                // length would skip the link check unnoticed.
                EXPECT_EQ(neighbours, 2);
            }
        }
    }
}

TEST(RiddleLayoutTest, ScatteredCrystalsKeepTheirDistance) {
    for (int seed = 0; seed < 200; ++seed) {
        const MathUtilObj m(seed);
        const RiddleLayout layout = TypeThree(m);
        ASSERT_GE(layout.size(), 1u);
        ASSERT_LE(layout.size(), 7u);
        for (size_t a = 0; a < layout.size(); ++a) {
            // Crystals lie within 35 of the centre, and pairs keep at least 20 between them.
            EXPECT_LE(glm::length(layout.positions[a]), 5.0f * 7 + 1e-3f);
            for (size_t b = a + 1; b < layout.size(); ++b) EXPECT_GE(glm::distance(layout.positions[a], layout.positions[b]), 20.0f);
        }
    }
}

}  // namespace
}  // namespace qv
