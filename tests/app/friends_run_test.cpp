/*
 * Plays whole headless games, two Journeys and one Guard, and judges each by the JSON state dump
 * it leaves behind. A test fills in options_, gives RunHeadless a setup function and perhaps a
 * script, and reads the dump only once the exit code has proved to be 0. Companions come in by two
 * routes: a callback into their generator once the Journey plays, or debug events in a script. On
 * both routes the count in the dump is checked against the one kept in the store.
 */
#include "app/game_setup.hpp"
#include "app/headless_fixture.hpp"
#include "app/headless_run.hpp"
#include "engine/input/input_script.hpp"
#include "game/creatures/small_bird_gen_manager.hpp"

namespace qv {
namespace {

class FriendsRunTest : public HeadlessRunFixture {
protected:
    void SetUp() override {
        // The base call comes first: it makes the folder and sets a default seed, which the next
        // line replaces.
        HeadlessRunFixture::SetUp();
        options_.seed = 7;
        options_.autopilot = true;
    }
};

// Three companions freed as the Journey starts fly with the piloted bird for the run.
TEST_F(FriendsRunTest, CompanionsFreedAtTheStartFlyWithThePilotedBird) {
    options_.mode = StartMode::Journey;
    // 1200 frames, which is 40 seconds at the run's 30 frames a second.
    options_.frames = 30 * 40;
    const GameSetUp full = GameSetUpFor(options_, input_);
    ASSERT_EQ(RunHeadless(options_, input_, [&](Engine& engine) {
                  full(engine);
                  OnceJourneyPlays(engine, [](GameObject&, GameObject&) {
                      for (int i = 0; i < 3; ++i) SmallBirdGenManager::Instance().GenerateOne();
                  });
              }, std::nullopt),
              0);
    const nlohmann::json dump = Dump();
    const nlohmann::json& companions = dump["companions"];
    EXPECT_EQ(companions["count"], 3) << companions.dump();
    // The bird may be dead by the last frame, so flight and distance are checked only if the round
    // still plays.
    if (dump["gameState"] == "Playing") {
        EXPECT_EQ(companions["flying"], 3);
        EXPECT_LT(companions["farthest"].get<float>(), 80) << "they keep with the bird";
    }
    EXPECT_EQ(dump["store"]["static:find_company_cnt"], 3);
    EXPECT_GT(dump["pylons"]["total"].get<int>(), 0) << "the cells hold pylons";
}

// The script's debug events: companions join, a placed pylon answers its hit, and events with
// wrong fields change nothing.
TEST_F(FriendsRunTest, ScriptedFriendsComeToTheBirdAndWrongFieldsChangeNothing) {
    options_.mode = StartMode::Journey;
    options_.seconds = 8;
    // Good and bad events are mixed: a count of 40 and a missing count must both leave the four
    // companions from second 2 as they are.
    const InputScript script = InputScript::Parse(R"([
        {"time": 2, "type": "debug", "name": "companions", "count": 4},
        {"time": 2.5, "type": "debug", "name": "companions", "count": 40},
        {"time": 2.5, "type": "debug", "name": "companions"},
        {"time": 2, "type": "debug", "name": "pylon", "ahead": 400, "light": 3},
        {"time": 2.5, "type": "debug", "name": "pylon", "ahead": "near", "light": 1},
        {"time": 6, "type": "debug", "name": "pylon_hit", "ahead": 20, "aside": 15},
        {"time": 3, "type": "debug", "name": "gem_ring", "rings": 1, "guard_ahead": 30},
        {"time": 3, "type": "debug", "name": "gem_ring", "rings": 2, "guard_ahead": 30},
        {"time": 3, "type": "debug", "name": "gem_ring", "rings": 2, "guard_ahead": -5}])");
    ASSERT_EQ(RunHeadless(options_, input_, GameSetUpFor(options_, input_), script), 0);
    const nlohmann::json dump = Dump();
    EXPECT_EQ(dump["companions"]["count"], 4);
    EXPECT_EQ(dump["store"]["static:find_company_cnt"], 4);
    EXPECT_GE(dump["store"]["static:enlight_pylon_cnt"].get<int>(), 1) << "the hit brought it to full light";
}

TEST_F(FriendsRunTest, GuardPlaysToItsGameOverOverGuardedRings) {
    options_.mode = StartMode::Guard;
    options_.until = GameState::GameOver;
    options_.afterFrames = 3;
    options_.frames = 30 * 300;  // a Guard that never ends fails instead of hanging
    const GameSetUp full = GameSetUpFor(options_, input_);
    ASSERT_EQ(RunHeadless(options_, input_, full, std::nullopt), 0);
    const nlohmann::json dump = Dump();
    // This check fails if the cap of 9000 frames ends the run before the round is over.
    EXPECT_EQ(dump["gameState"], "GameOver");
    EXPECT_EQ(dump["scene"], 5);
    EXPECT_EQ(dump["store"]["static:guard_round_cnt"], 1);
    EXPECT_TRUE(dump["spirits"].contains("guard"));
}

}  // namespace
}  // namespace qv
