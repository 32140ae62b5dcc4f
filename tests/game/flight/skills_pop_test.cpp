#include "skills_fixture.hpp"
#include "game/flight/swipe_dash_strat.hpp"

namespace qv::test {

// Wisps homing on the bird, and a player who taps whenever one comes within reach of the pop.
class PopScriptTest : public SkillsTest {
protected:
    static constexpr float kReach = 9;  // a pop of 12 one unit ahead covers this much in front

    GhostSpriteController* Homing(glm::vec3 pos) {
        GhostSpriteController* w = Wisp(pos, 1);
        w->mover()->SetTarget(bird);
        return w;
    }
    bool AnyWithin(const std::vector<GhostSpriteController*>& wisps, float reach) const {
        for (auto* w : wisps) {
            if (w->gameObject().activeSelf() &&
                glm::distance(w->transform().position(), bird->transform().position()) < reach)
                return true;
        }
        return false;
    }
    // Frames for seconds, tapping through the touch strategy at the right moments.
    int PlayTapping(const std::vector<GhostSpriteController*>& wisps, double seconds) {
        int taps = 0;
        const double end = engine.time().time + seconds;
        while (engine.time().time < end) {
            if (AnyWithin(wisps, kReach)) {
                SwipeDashStrat().OnClick();
                ++taps;
            }
            Frames(1);
        }
        return taps;
    }
};

TEST_F(PopScriptTest, TapsAtTheRightMomentsBurstTheWispsBeforeTheyHit) {
    UseRole(2);
    const std::vector<GhostSpriteController*> wisps = {Homing({0, 40, 0}), Homing({-30, 25, 0}), Homing({25, -30, 0})};
    const int taps = PlayTapping(wisps, 4);
    for (auto* w : wisps) EXPECT_FALSE(w->gameObject().activeSelf());
    EXPECT_EQ(CountScores(ScoreEventType::pop_destroy), 3);
    EXPECT_EQ(CountRecords(RecordEventType::enemy_destroy), 3);
    EXPECT_GE(taps, 1);
    EXPECT_LE(taps, 6);
    EXPECT_EQ(injuries, 0);
    EXPECT_EQ(health->GetHealth(), 3);
}

TEST_F(PopScriptTest, WithoutTapsTheWispsHitTheBird) {
    UseRole(2);
    const std::vector<GhostSpriteController*> wisps = {Homing({0, 40, 0})};
    Seconds(4);
    EXPECT_EQ(CountScores(ScoreEventType::pop_destroy), 0);
    EXPECT_GE(injuries, 1);
}

TEST_F(PopScriptTest, TheHurtingCloudsBurstTakesTheWispsInIt) {
    UseRole(7);
    GhostSpriteController* near = Wisp({15, 10, 0});
    GhostSpriteController* far = Wisp({60, 0, 0});
    for (auto* w : {near, far}) w->mover()->_can_move = false;  // they hold still to be caught
    ASSERT_TRUE(Tap());
    Seconds(1.9);
    EXPECT_TRUE(near->gameObject().activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(near->gameObject().activeSelf());
    EXPECT_TRUE(far->gameObject().activeSelf());
    EXPECT_EQ(CountScores(ScoreEventType::pop_destroy), 1);
}

}  // namespace qv::test
