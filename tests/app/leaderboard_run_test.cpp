/*
 * Ends a short Journey by force and checks whether its distance reaches the leaderboard. Run is
 * shared by both tests, which differ only in options_.gameService, so the switch alone accounts
 * for the different boards in the dump.
 */
#include "app/game_setup.hpp"
#include "app/headless_fixture.hpp"
#include "app/headless_run.hpp"
#include "game/flight/sprite_health_manager.hpp"

namespace qv {
namespace {

// A Journey that ends once the bird has flown a few seconds.
class LeaderboardRunTest : public HeadlessRunFixture {
protected:
    void SetUp() override {
        HeadlessRunFixture::SetUp();
        options_.seed = 11;
        options_.mode = StartMode::Journey;
        // 240 frames, or 8 seconds, leave room for the three seconds of flight and the end of the
        // round after them.
        options_.frames = 30 * 8;
    }
    int Run() {
        const GameSetUp full = GameSetUpFor(options_, input_);
        return RunHeadless(options_, input_, [&](Engine& engine) {
            full(engine);
            OnceJourneyPlays(engine, [&engine](GameObject& bird, GameObject&) {
                engine.scheduler().After(3, [bird = ObjectRef(&bird)] {
                    // The bird is looked up again through its ObjectRef, as it may be gone by
                    // then. The damage of 100 is enough to end the round.
                    if (GameObject* b = bird.Get()) b->GetComponentInChildren<PlayerSpriteHealthManager>(true)->OnDamage(100, {});
                });
            });
        }, std::nullopt);
    }
};

TEST_F(LeaderboardRunTest, OffByDefaultNothingIsEvenAttempted) {
    ASSERT_EQ(Run(), 0);
    const nlohmann::json boards = Dump()["leaderboards"];
    EXPECT_FALSE(boards["signedIn"]);
    EXPECT_TRUE(boards["best_distance"].empty());
}

TEST_F(LeaderboardRunTest, WithTheServiceTheBestDistanceReachesItsBoard) {
    options_.gameService = true;
    ASSERT_EQ(Run(), 0);
    const nlohmann::json dump = Dump();
    EXPECT_EQ(dump["gameState"], "GameOver");
    const nlohmann::json boards = dump["leaderboards"];
    EXPECT_TRUE(boards["signedIn"]);
    ASSERT_FALSE(boards["best_distance"].empty());
    // The distance depends on the flight, so only a positive score is asked for.
    EXPECT_GT(boards["best_distance"][0].get<long long>(), 0);
}

}  // namespace
}  // namespace qv
