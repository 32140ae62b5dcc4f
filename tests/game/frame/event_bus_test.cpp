/*
 * Sends events through EventManager and checks which consumers hear them: statistic effects,
 * mission listeners and score listeners. Record events reach the missions in any state and at any
 * distance, but count as statistics only during Playing and near the bird. Score events go to the
 * score listeners under the same kind of limits, with a shorter reach. The fixture subscribes to
 * everything before a test starts, so each test only sends events and compares the lists they
 * fill.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/frame/event_manager.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/record_event_handler.hpp"

namespace qv::test {
namespace {

// The managers, a bird far from the origin, and consumers that note what reaches them.
class EventBusTest : public ::testing::Test {
protected:
    // Leaves the game in Playing with the bird in place, the two conditions for events to count.
    // Tests that need another state change it themselves.
    EventBusTest() {
        Log::SetQuiet(true);
        sink = Log::AddSink([this](LogLevel, std::string_view m) { logged.emplace_back(m); });
        GameObject* managers = engine.CreateObject("Managers");
        game = managers->AddComponent<GameManager>();
        bus = managers->AddComponent<EventManager>();
        bird = engine.CreateObject("Player");
        bird->transform().SetPosition(birdAt);
        game->SetGameState(GameState::Playing);

        // Every listed kind gets an effect, so whatever passes the checks shows up in counted. The
        // subscriptions must be kept, since dropping one ends its calls.
        for (size_t i = 0; i < EnumMembers<RecordEventType>::list.size(); ++i) {
            effects.push_back(RecordEventHandler::insance.AddEffect(
                RecordEventType(i), [this](const RecordEvent& e) { counted.push_back(e.getScoreEventType()); }));
        }
        missionSub = EventManager::AddMissionListener([this](RecordEventType t, int n) { missions.emplace_back(t, n); });
        scoreSub = EventManager::AddScoreListener([this](int points, ScoreEventType t) { scores.emplace_back(points, t); });
    }
    // Members are destroyed in reverse order, so logged goes before engine. Removing the sink in
    // the destructor body keeps a later log line from being written into a vector that is gone.
    ~EventBusTest() override { Log::RemoveSink(sink); }

    bool Logged(const std::string& message) const {
        for (const auto& m : logged) {
            if (m == message) return true;
        }
        return false;
    }

    // Far from the origin, so a distance measured from the origin instead of from the bird would
    // fail the range tests.
    const glm::vec3 birdAt{300, 5000, 40};
    Engine engine;
    GameManager* game = nullptr;
    EventManager* bus = nullptr;
    GameObject* bird = nullptr;
    std::vector<Subscription> effects;
    Subscription missionSub, scoreSub;
    std::vector<RecordEventType> counted;
    std::vector<std::pair<RecordEventType, int>> missions;
    std::vector<std::pair<int, ScoreEventType>> scores;
    std::vector<std::string> logged;
    int sink = 0;
};

TEST_F(EventBusTest, OutsideJourneyPlayNothingCountsButTheMissionsHearEverything) {
    for (GameState state : {GameState::Entry, GameState::GameOver, GameState::Zen, GameState::Story,
                            GameState::Fresh, GameState::Galaxy, GameState::Guard}) {
        game->SetGameState(state);
        bus->SendEvent(RecordEvent(RecordEventType::dash_used));
        bus->SendEvent(ScoreEvent(ScoreEventType::pop_destroy, birdAt));
    }
    EXPECT_TRUE(counted.empty());
    EXPECT_TRUE(scores.empty());
    // Fourteen events were sent, but only the seven record events arrive here; score events are
    // not passed to the missions. An event built without an amount is heard as 1.
    EXPECT_EQ(missions.size(), 7u);
    EXPECT_EQ(missions.front(), std::make_pair(RecordEventType::dash_used, 1));
}

TEST_F(EventBusTest, StatisticsCountUpToOneHundredFromTheBird) {
    bus->SendEvent(RecordEvent(RecordEventType::enemy_destroy, birdAt + glm::vec3(0, 0, 100)));  // at the edge
    // 60 and 80 would give exactly 100, which still counts; 80.01 makes it about 100.008, which
    // does not.
    bus->SendEvent(RecordEvent(RecordEventType::injured, birdAt + glm::vec3(60, 80.01f, 0)));   // just beyond
    bus->SendEvent(RecordEvent(RecordEventType::pop_used));  // no position: at the bird
    bus->SendEvent(RecordEvent(RecordEventType::Constellation, std::string("Orion")));
    bus->SendEvent(RecordEvent(RecordEventType::enlight_pylon, 17));
    EXPECT_EQ(counted, (std::vector<RecordEventType>{RecordEventType::enemy_destroy, RecordEventType::pop_used,
                                                     RecordEventType::Constellation, RecordEventType::enlight_pylon}));
    EXPECT_EQ(missions.size(), 5u) << "far events still reach the missions";
}

TEST_F(EventBusTest, ScoresCountUpToFiftyFromTheBirdWithTheirPoints) {
    const struct {
        ScoreEventType type;
        int points;
    } table[] = {{ScoreEventType::close, 1},      {ScoreEventType::near_destory, 5}, {ScoreEventType::skill_dash, 2},
                 {ScoreEventType::skill_pop, 2},  {ScoreEventType::pop_destroy, 10}, {ScoreEventType::wave_trigger, 0},
                 {ScoreEventType::catch_it, 20}, {ScoreEventType::enlight_it, 1}};
    // All are sent from the bird's own place, so distance plays no part and only the points for
    // each type are compared.
    for (const auto& row : table) bus->SendEvent(ScoreEvent(row.type, birdAt));
    ASSERT_EQ(scores.size(), 8u);
    for (size_t i = 0; i < scores.size(); ++i) EXPECT_EQ(scores[i], std::make_pair(table[i].points, table[i].type));

    scores.clear();
    // This type is dropped without a score, while the unknown type 12 further down is still
    // announced, with 0 points.
    bus->SendEvent(ScoreEvent(ScoreEventType::not_validate, birdAt));
    bus->SendEvent(ScoreEvent(ScoreEventType::close, birdAt + glm::vec3(30, 40, 0)));     // exactly 50
    bus->SendEvent(ScoreEvent(ScoreEventType::close, birdAt + glm::vec3(30, 40.01f, 0)));  // beyond
    bus->SendEvent(ScoreEvent(ScoreEventType(12), birdAt));
    EXPECT_EQ(scores, (std::vector<std::pair<int, ScoreEventType>>{{1, ScoreEventType::close}, {0, ScoreEventType(12)}}));
    EXPECT_EQ(ScoreEvent(ScoreEventType::catch_it, {}).ToString(), "ScoreEvent--catch_it");
}

TEST_F(EventBusTest, KindsWithoutAnEffectAreReportedAndStillReachTheMissions) {
    bus->SendEvent(RecordEvent(RecordEventType::collect));
    bus->SendEvent(RecordEvent(RecordEventType::enegy_enegy_absorb));
    // A value without a name is reported by its number. The message has no space between its text
    // and the kind, and the comparison is exact.
    bus->SendEvent(RecordEvent(RecordEventType(20)));
    EXPECT_TRUE(counted.empty());
    EXPECT_TRUE(Logged("Not supportcollect"));
    EXPECT_TRUE(Logged("Not supportenegy_enegy_absorb"));
    EXPECT_TRUE(Logged("Not support20"));
    EXPECT_EQ(missions.size(), 3u);
}

TEST_F(EventBusTest, OtherAndUnknownKindsOfEventChangeNothing) {
    // Lets a test send any EventType, including values outside the enum, which the real event
    // classes would not produce.
    struct Bogus : IEvent {
        EventType type;
        explicit Bogus(EventType t) : type(t) {}
        EventType GetType() const override { return type; }
        std::string ToString() const override { return "bogus"; }
    };
    bus->SendEvent(Bogus(EventType::other));
    // Must come before the second send, which does log: the kind other is ignored silently, while
    // an unknown kind is reported.
    EXPECT_TRUE(logged.empty());
    bus->SendEvent(Bogus(EventType(9)));
    EXPECT_TRUE(Logged("Type Wrong"));
    EXPECT_TRUE(counted.empty());
    EXPECT_TRUE(missions.empty());
    EXPECT_TRUE(scores.empty());
}

TEST_F(EventBusTest, AConsumerThatLeftIsNeverCalled) {
    // Destroying the subscriptions unsubscribes just as Cancel does. The mission listener stays,
    // so it still hears the record event.
    effects.clear();
    scoreSub.Cancel();
    bus->SendEvent(RecordEvent(RecordEventType::dash_used));
    bus->SendEvent(ScoreEvent(ScoreEventType::skill_dash, birdAt));
    EXPECT_TRUE(counted.empty());
    EXPECT_TRUE(scores.empty());
    EXPECT_EQ(missions.size(), 1u);
}

}  // namespace
}  // namespace qv::test
