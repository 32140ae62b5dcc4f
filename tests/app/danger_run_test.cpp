#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/game_setup.hpp"
#include "app/headless_run.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "game/creatures/ghost_sprite_controller.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;

// A Journey at a fixed seed with no input: the bird flies straight north into wisps placed ahead
// of it, is hurt and the run ends.
class DangerRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "qv_danger_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        options_.headless = true;
        options_.dataDir = dir_ / "data";
        options_.dumpState = dir_ / "state.json";
        options_.seed = 20261223;
        options_.mode = StartMode::Journey;
        options_.until = GameState::GameOver;
        options_.afterFrames = 3;
        options_.frames = 30 * 120;  // a run that never ends fails instead of hanging
    }
    void TearDown() override { fs::remove_all(dir_); }

    nlohmann::json Dump() const {
        std::ifstream in(*options_.dumpState);
        return nlohmann::json::parse(in);
    }

    fs::path dir_;
    Options options_;
    Input input_;
};

// Once the Journey plays, a line of wisps waits on the bird's way north, a few seconds ahead.
void PlaceWispsAhead(Engine& engine) {
    engine.scheduler().Every(0.1, [placed = false]() mutable {
        const GameManager* game = GameManager::instance();
        GameObject* bird = GameUtil::GetPlayer();
        GameObject* holder = GameUtil::GetHolder();
        if (placed || !game || !game->IsPlaying() || !bird || !holder) return;
        if (Engine::Current().activeSceneIndex() != SceneOf(StartMode::Journey)) return;
        placed = true;
        const glm::vec3 at = bird->transform().position();
        for (int i = 0; i < 8; ++i) {
            GameObject* wisp = ObjectPool::Instance().GetObj(&holder->transform(), at + glm::vec3(0, 120 + 40 * i, 0),
                                                             PrefabPath::ghost0);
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

}  // namespace
}  // namespace qv
