/*
 * Checks how often a wisp draws each strength at a given level and how its look shows that
 * strength. The shares are measured by redrawing one wisp many times, with the level supplied by a
 * replaceable function or by guard mode. The look is tested apart from the draws by setting its
 * type directly.
 */
#include <gtest/gtest.h>

#include "danger_fixture.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/creatures/ghost_out_show.hpp"

namespace qv::test {
namespace {

class WispStrengthTest : public DangerTest {
protected:
    // The shares of strength 2 or more and of strength 3 among many draws at a level.
    std::pair<double, double> Shares(int draws) {
        GhostSpriteController* wisp = Wisp({500, 500, 0});
        int strong = 0, strongest = 0;
        for (int i = 0; i < draws; ++i) {
            // Redraws the strength on the same wisp, so thousands of samples need no further
            // spawning. A 3 counts in both totals.
            wisp->InitType();
            strong += wisp->GetType() >= 2;
            strongest += wisp->GetType() == 3;
        }
        return {double(strong) / draws, double(strongest) / draws};
    }
};

TEST_F(WispStrengthTest, StrengthChancesFollowTheLevel) {
    struct Case {
        int level;
        double strong, strongest;
    };
    for (const Case c : {Case{0, 0, 0}, Case{100, 0.1, 0}, Case{200, 0.2, 0}, Case{999, 0.2, 0},
                         Case{1000, 0.2, 0.04}}) {
        // The level is copied into the function, which therefore does not depend on the loop
        // variable after this pass.
        GhostSpriteController::levelSource = [level = c.level] { return level; };
        const auto [strong, strongest] = Shares(20000);
        // With 20000 draws a share of 0.2 has a standard deviation of about 0.003, so 0.012 allows
        // some four deviations of chance.
        EXPECT_NEAR(strong, c.strong, 0.012) << "level " << c.level;
        EXPECT_NEAR(strongest, c.strongest, 0.006) << "level " << c.level;
    }
}

TEST_F(WispStrengthTest, GuardModeDrawsAtItsOwnLevel) {
    // The state must change before the draws; level 10000 then gives the same shares as level
    // 1000.
    gameManager->SetGameState(GameState::Guard);
    EXPECT_EQ(GhostSpriteController::CurrentLevel(), 10000);
    const auto [strong, strongest] = Shares(20000);
    EXPECT_NEAR(strong, 0.2, 0.012);
    EXPECT_NEAR(strongest, 0.04, 0.006);
}

TEST_F(WispStrengthTest, TheLookFollowsTheStrength) {
    GhostSpriteController* wisp = Wisp({500, 500, 0});
    auto* look = wisp->gameObject().GetComponentInChildren<GhostOutShow>(true);
    // The ribbon hangs under the mover, beside the look: the strengths still tell apart by it.
    auto* trail = wisp->gameObject().GetComponentInChildren<TrailRenderer>(true);
    ASSERT_NE(look, nullptr);
    ASSERT_NE(trail, nullptr);
    for (int type = 1; type <= 3; ++type) {
        look->SetType(type);
        // Strengths count from 1 and the arrays from 0, so strength 2 lights core 1 and leaves 0
        // and 2 dark.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(look->coreArr[size_t(i)]->activeSelf(), i == type - 1);
        EXPECT_FLOAT_EQ(look->transform().localScale().x, 1.5f * GhostOutShow::sizeFactor[size_t(type - 1)]);
        EXPECT_EQ(trail->startColor, GhostOutShow::tint[size_t(type - 1)]) << "strength " << type;
        EXPECT_EQ(trail->endColor.a, 0.0f);
    }
    look->SetType(7);
    for (GameObject* core : look->coreArr) EXPECT_FALSE(core->activeSelf()) << "an unknown strength shows no core";
}

}  // namespace
}  // namespace qv::test
