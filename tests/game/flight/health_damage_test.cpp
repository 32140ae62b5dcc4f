/*
 * Checks what a hit, a revival and hiding do to the bird's health and to the state of the run.
 * Most cases call the health component directly, while the wisp cases go through real physics
 * contacts and so need frames to pass. Each test starts with three health points and reads the
 * result from the health component, the game manager and the bird's own objects.
 */
#include <gtest/gtest.h>

#include "../creatures/danger_fixture.hpp"
#include "engine/render/material.hpp"

namespace qv::test {
namespace {

class HealthDamageTest : public DangerTest {};

// A wisp placed touching the bird, standing still: the solid contact begins at the next step.
TEST_F(HealthDamageTest, AStrengthTwoWispOnTheLastPointEndsTheRun) {
    int deaths = 0;
    Subscription died = HealthSignals::died.Add([&] { ++deaths; });
    health->health = 1;
    // Strength 2 against one point left would give -1, so the expected 0 also shows that health
    // stops at zero.
    GhostSpriteController* wisp = Wisp(bird->transform().position() + glm::vec3(0, 1.5f, 0), 2);
    Frames(2);
    EXPECT_EQ(health->GetHealth(), 0);
    EXPECT_TRUE(gameManager->IsGameOver());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(CountRecords(RecordEventType::injured), 1) << "the injury is recorded";
    EXPECT_EQ(injuries, 1) << "the score's heat and multiplier hear of the hit";
    EXPECT_FALSE(wisp->gameObject().activeSelf()) << "the wisp ends on the bird";
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(flyBody->activeSelf()) << "the dead bird is hidden";
    EXPECT_TRUE(SwipeDashStrat::interact_disable);
    EXPECT_EQ(Count(PrefabPath::damageFog), 1);
}

// The run ends when a hit takes the last point, not when the points left do not exceed the damage.
TEST_F(HealthDamageTest, AHitThatLeavesAPointIsSurvived) {
    // 3 - 2 leaves 1, which is fewer points than the damage just taken, yet the run goes on. The
    // next hit takes 1 from 1 and ends it.
    health->OnDamage(2, bird->transform().position());
    EXPECT_EQ(health->GetHealth(), 1);
    EXPECT_TRUE(gameManager->IsPlaying());
    health->OnDamage(1, bird->transform().position());
    EXPECT_EQ(health->GetHealth(), 0);
    EXPECT_TRUE(gameManager->IsGameOver());
}

// A revival adds 0.8 to the part point, and health rises only when that part fills a whole point.
// The run therefore resumes at zero health the first time.
TEST_F(HealthDamageTest, ReviveBringsTheBirdBackButNotAlwaysAPoint) {
    int revives = 0;
    Subscription revived = HealthSignals::revived.Add([&] { ++revives; });
    health->OnDamage(3, {});
    ASSERT_TRUE(gameManager->IsGameOver());
    health->Revive();
    EXPECT_TRUE(gameManager->IsPlaying());
    EXPECT_EQ(health->GetHealth(), 0) << "0.8 of a point is not a point";
    EXPECT_FLOAT_EQ(health->currentDotHealth, 0.8f);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(flyBody->activeSelf());
    EXPECT_FALSE(SwipeDashStrat::interact_disable);
    EXPECT_EQ(revives, 1);

    health->OnDamage(1, {});
    EXPECT_TRUE(gameManager->IsGameOver()) << "the next hit ends the run again";
    health->Revive();
    EXPECT_EQ(health->GetHealth(), 1) << "0.8 + 0.8 passes a whole point";
    // The part is cleared once it becomes a point: 1.6 gives one point and the other 0.6 is
    // dropped.
    EXPECT_FLOAT_EQ(health->currentDotHealth, 0);
}

// Damage still counts in the Story state, down to zero health, but it neither changes the state
// nor hides the body.
TEST_F(HealthDamageTest, TheStoryBirdCannotDie) {
    gameManager->SetGameState(GameState::Story);
    health->OnDamage(5, {});
    EXPECT_EQ(health->GetHealth(), 0);
    EXPECT_TRUE(gameManager->IsStory());
    EXPECT_TRUE(flyBody->activeSelf());
}

TEST_F(HealthDamageTest, HealthRatioIsTheSquareOfTheFraction) {
    health->health = 2;
    // Two of three points: (2/3)² = 4/9.
    EXPECT_FLOAT_EQ(health->GetHealthRatio(), 4.0f / 9);
    upgrades->MaxHealth = 1;
    // The new maximum is taken up when the bird is enabled, so it is switched off and on again
    // after the change.
    bird->SetActive(false);
    bird->SetActive(true);
    EXPECT_EQ(health->GetHealth(), 1) << "an enabled bird starts at the bought maximum";
}

// After Hide a wisp flying straight through the bird does no harm; the same pass unhidden does.
TEST_F(HealthDamageTest, AHiddenBirdIsUntouchableForTwoSeconds) {
    // Drops a wisp from startY above the bird at 30 units a second, so it arrives after about
    // startY / 30 seconds.
    auto pass = [&](float startY) {
        GhostSpriteController* wisp = Wisp(bird->transform().position() + glm::vec3(0, startY, 0));
        wisp->GetComponent<Rigidbody>()->velocity = {0, -30, 0};
        return wisp;
    };
    hide->_material = std::make_shared<Material>("Lit");
    hide->Hide();
    EXPECT_FALSE(hide->realShow);
    pass(45);  // reaches the bird after about 1.5 s
    bool sawHalfShown = false;
    // 57 frames are 1.9 s: long enough for the wisp to arrive at 1.5 s, and short enough that the
    // health check below falls inside the two hidden seconds.
    for (int frame = 0; frame < 57; ++frame) {
        Frames(1);
        const float alpha = hide->_material->GetFloat("_Alpha");
        // The checks stay clear of the change at one second, where a single frame more or less
        // would decide the alpha.
        if (engine.time().time < 0.95) {
            EXPECT_FALSE(hide->color_show);
            EXPECT_FLOAT_EQ(alpha, 0.3f);
        }
        if (engine.time().time > 1.1 && engine.time().time < 1.9) sawHalfShown = sawHalfShown || (alpha > 0.6f && alpha < 1);
    }
    EXPECT_EQ(health->GetHealth(), 3) << "no harm within 2 s";
    // 65 frames in all, about 2.17 s, which is just past the end of hiding.
    Frames(8);
    EXPECT_TRUE(hide->realShow) << "the colliders are back after 2 s";
    EXPECT_TRUE(sawHalfShown) << "faint for a second, then fading in from 0.65";
    EXPECT_FLOAT_EQ(hide->_material->GetFloat("_Alpha"), 1);

    pass(6);
    // From 6 units up the wisp arrives after 0.2 s, well within these 0.5 s.
    Frames(15);
    EXPECT_EQ(health->GetHealth(), 2) << "the same pass hurts a shown bird";
}

}  // namespace
}  // namespace qv::test
