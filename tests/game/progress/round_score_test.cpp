/*
 * Checks how score events build up a round's score: a kind's points are multiplied by a factor
 * that variety raises and repetition lowers, and the product feeds both the total and the bird's
 * energy. Events go out through the event manager, and the results are read from the fields of the
 * score object. The multiplier depends on the last two kinds scored, so the order of events
 * matters in each test. A hit, five quiet seconds and a run reset each clear that history; only
 * the reset also clears the total.
 */
#include <vector>

#include "game/flight/enegy_controller.hpp"
#include "game/flight/health_signals.hpp"
#include "game/profile/upgradable_data_provider.hpp"
#include "game/frame/score_event.hpp"
#include "progress_fixture.hpp"

namespace qv::test {
namespace {

using T = ScoreEventType;

class RoundScoreTest : public ProgressTest {
protected:
    // Sends the event where the bird is; returns the multiplier it scored with.
    int Score(T type) {
        // Distance from the bird decides whether an event scores, so sending it from the bird's
        // own position keeps distance out of the result.
        EventManager::Instance().SendEvent(ScoreEvent(type, GameUtil::GetPlayerPos()));
        return score->scoreMulti;
    }
};

TEST_F(RoundScoreTest, MultiplierRewardsVariety) {
    struct Case {
        const char* name;
        std::vector<T> events;
        std::vector<int> multis;
        int total;
    };
    // The multiplier is updated before it is applied. In the last case the second catch_it is
    // still among the last two kinds, so 3 drops to 2 and its 20 points count 40: 1 + 10 + 20 * 2
    // + 5 * 3 + 20 * 2 = 106.
    const std::vector<Case> cases{
        {"the first two never change it", {T::close, T::pop_destroy}, {1, 1}, 11},
        {"a third new kind raises it", {T::close, T::pop_destroy, T::catch_it}, {1, 1, 2}, 1 + 10 + 40},
        {"a repeat sinks it, never below 1", {T::close, T::close, T::close}, {1, 1, 1}, 3},
        {"new kinds climb to 5 and stay",
         {T::close, T::near_destory, T::skill_dash, T::pop_destroy, T::catch_it, T::enlight_it, T::close,
          T::near_destory},
         {1, 1, 2, 3, 4, 5, 5, 5},
         1 + 5 + 2 * 2 + 10 * 3 + 20 * 4 + 1 * 5 + 1 * 5 + 5 * 5},
        {"a kind among the last two takes one off",
         {T::close, T::pop_destroy, T::catch_it, T::near_destory, T::catch_it},
         {1, 1, 2, 3, 2},
         1 + 10 + 40 + 15 + 40},
    };
    for (const Case& c : cases) {
        // Clears the total and the remembered kinds, which would otherwise carry over into the
        // next case.
        score->init();
        std::vector<int> multis;
        for (T type : c.events) multis.push_back(Score(type));
        EXPECT_EQ(multis, c.multis) << c.name;
        EXPECT_EQ(score->totalScore, c.total) << c.name;
    }
}

TEST_F(RoundScoreTest, WaveTriggerScoresNothingAndTouchesNothing) {
    Score(T::close);
    Frames(30);
    Score(T::pop_destroy);
    const float last = score->lastTimeScore;
    const std::vector<T> kinds = score->Last2EventList;
    // Time has to pass here, or a stamp written by the wave trigger would equal the one already
    // stored.
    Frames(30);
    Score(T::wave_trigger);
    EXPECT_EQ(score->totalScore, 11);
    EXPECT_EQ(score->scoreMulti, 1);
    EXPECT_EQ(score->Last2EventList, kinds);
    EXPECT_FLOAT_EQ(score->lastTimeScore, last);
}

TEST_F(RoundScoreTest, FiveQuietSecondsCoolTheMultiplierDown) {
    // Moves the clock on first, so that a lastTimeScore of 0 at the end means a reset and not an
    // early score.
    Frames(3);
    for (T type : {T::close, T::pop_destroy, T::catch_it}) Score(type);
    ASSERT_EQ(score->scoreMulti, 2);
    // 4.9 s after the last score is still inside the limit; the 0.2 s below bring it to 5.1 s.
    Seconds(4.9);
    EXPECT_EQ(score->scoreMulti, 2);
    EXPECT_EQ(score->Last2EventList.size(), 2u);
    Seconds(0.2);
    EXPECT_EQ(score->scoreMulti, 1);
    EXPECT_TRUE(score->Last2EventList.empty());
    EXPECT_FLOAT_EQ(score->lastTimeScore, 0);
    EXPECT_EQ(score->totalScore, 51) << "the score itself stays";
}

TEST_F(RoundScoreTest, EventsOutsidePlayOrFarFromTheBirdDoNotScore) {
    GameManager::Instance().SetGameState(GameState::GameOver);
    Score(T::pop_destroy);
    GameManager::Instance().SetGameState(GameState::Playing);
    EventManager::Instance().SendEvent(ScoreEvent(T::pop_destroy, {0, 51, 0}));
    // Zero covers both events so far: one sent outside play, one sent in play but too far away. At
    // 50 the next one still scores.
    EXPECT_EQ(score->totalScore, 0);
    EventManager::Instance().SendEvent(ScoreEvent(T::pop_destroy, {0, 50, 0}));
    EXPECT_EQ(score->totalScore, 10);
}

TEST_F(RoundScoreTest, AHitResetsTheMultiplierButKeepsTheScore) {
    for (T type : {T::close, T::pop_destroy, T::catch_it}) Score(type);
    ASSERT_EQ(score->scoreMulti, 2);
    HealthSignals::injured.Invoke();
    EXPECT_EQ(score->scoreMulti, 1);
    EXPECT_TRUE(score->Last2EventList.empty());
    EXPECT_EQ(score->totalScore, 51);
}

TEST_F(RoundScoreTest, PointsTimesTheMultiplierChargeTheBirdsEnergy) {
    managers->AddComponent<UpgradableDataProvider>()->MaxEnegy = 3;
    auto* enegy = bird->AddComponent<EnegyController>();
    enegy->m_enegy = 0;  // starts full
    enegy->dotEnegy = 0;
    for (T type : {T::close, T::pop_destroy, T::catch_it}) Score(type);
    // 51 points at a hundredth each make 0.51, well under the maximum of 3, so the cap cannot hide
    // a wrong amount.
    EXPECT_NEAR(enegy->GetEnegyWithDot(), (1 + 10 + 20 * 2) * 0.01f, 1e-4f);
}

TEST_F(RoundScoreTest, TheRunResetStartsTheRoundAfresh) {
    for (T type : {T::close, T::pop_destroy, T::catch_it}) Score(type);
    CurrentPlayRecordManager::Instance().Reset();
    EXPECT_EQ(score->totalScore, 0);
    EXPECT_EQ(score->scoreMulti, 1);
    EXPECT_TRUE(score->Last2EventList.empty());
}

}  // namespace
}  // namespace qv::test
