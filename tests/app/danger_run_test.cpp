#include "app/game_setup.hpp"
#include "app/headless_fixture.hpp"
#include "app/headless_run.hpp"
#include "game/creatures/ghost_sprite_controller.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"

namespace qv {
namespace {

// A Journey at a fixed seed with no input: the bird flies straight north into wisps placed ahead
// of it, is hurt and the run ends.
class DangerRunTest : public HeadlessRunFixture {
protected:
    void SetUp() override {
        HeadlessRunFixture::SetUp();
        options_.seed = 20261223;
        options_.mode = StartMode::Journey;
        options_.until = GameState::GameOver;
        options_.afterFrames = 3;
        options_.frames = 30 * 120;  // a run that never ends fails instead of hanging
    }
};

// Once the Journey plays, a line of wisps waits on the bird's way north, a few seconds ahead.
void PlaceWispsAhead(Engine& engine) {
    OnceJourneyPlays(engine, [](GameObject& bird, GameObject& holder) {
        const glm::vec3 at = bird.transform().position();
        for (int i = 0; i < 8; ++i) {
            GameObject* wisp =
                ObjectPool::Instance().GetObj(&holder.transform(), at + glm::vec3(0, 120 + 40 * i, 0), PrefabPath::ghost0);
            wisp->GetComponent<GhostSpriteController>()->Init();
        }
    });
}

TEST_F(DangerRunTest, FlyingStraightIntoWispsEndsTheRun) {
    const GameSetUp full = GameSetUpFor(options_, input_);
    ASSERT_EQ(RunHeadless(options_, input_, [&](Engine& engine) {
                  full(engine);
                  PlaceWispsAhead(engine);
              }, std::nullopt),
              0);
    const nlohmann::json dump = Dump();
    EXPECT_EQ(dump["gameState"], "GameOver");
    EXPECT_LT(dump["frame"].get<int>(), 30 * 120) << "the run ended by itself";
    const nlohmann::json& danger = dump["danger"];
    ASSERT_TRUE(danger.contains("health")) << danger.dump();
    EXPECT_EQ(danger["health"], 0);
    EXPECT_GE(danger["maxHealth"].get<int>(), 1);
    EXPECT_TRUE(danger.contains("enegy"));
    EXPECT_TRUE(danger["wisps"].contains("total"));
}

// With rounds asked for, each game over is followed by a restart until the last round is over;
// the seconds of play are those of every round, not of the panels between them.
// Guard's rounds play in a state of their own, and count as play all the same.
TEST_F(DangerRunTest, RoundsRestartAfterEachGameOverUntilTheLastIsOver) {
    options_.until.reset();
    options_.afterFrames.reset();
    options_.frames = 30 * 300;
    for (const auto& [mode, rounds] : {std::pair{StartMode::Journey, 1u}, {StartMode::Journey, 3u}, {StartMode::Guard, 2u}}) {
        SCOPED_TRACE(testing::Message() << int(mode) << " " << rounds);
        options_.mode = mode;
        options_.rounds = rounds;
        ASSERT_EQ(RunHeadless(options_, input_, GameSetUpFor(options_, input_), std::nullopt), 0);
        const nlohmann::json dump = Dump();
        EXPECT_EQ(dump["gameState"], "GameOver");
        EXPECT_LT(dump["frame"].get<int>(), 30 * 300) << "the run ended with its last round";
        const nlohmann::json& perf = dump["perf"];
        EXPECT_EQ(perf["rounds"], rounds);
        const double play = perf["playSeconds"].get<double>();
        EXPECT_GT(play, 2.0 * double(rounds));
        EXPECT_LT(play, dump["time"].get<double>());
    }
}

}  // namespace
}  // namespace qv
