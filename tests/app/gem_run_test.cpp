#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include <glm/gtc/constants.hpp>
#include <nlohmann/json.hpp>

#include "app/game_setup.hpp"
#include "app/headless_run.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/store/sqlite_store.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/store_key.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr int kRingGems = 8;

// A Journey at a fixed seed with no input: the bird flies straight north through a ring of gems
// placed on its way. It touches one; the rest are swept by the collecting rings.
class GemRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "qv_gems_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        options_.headless = true;
        options_.dataDir = dir_ / "data";
        options_.dumpState = dir_ / "state.json";
        options_.seed = 20261223;
        options_.mode = StartMode::Journey;
        options_.seconds = 12;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    Options options_;
    Input input_;
};

void PlaceGemRingAhead(Engine& engine) {
    engine.scheduler().Every(0.1, [placed = false]() mutable {
        const GameManager* game = GameManager::instance();
        GameObject* bird = GameUtil::GetPlayer();
        GameObject* holder = GameUtil::GetHolder();
        if (placed || !game || !game->IsPlaying() || !bird || !holder) return;
        if (Engine::Current().activeSceneIndex() != SceneOf(StartMode::Journey)) return;
        placed = true;
        // A ring of radius 30 whose lowest gem sits on the bird's line, 100 ahead.
        const glm::vec3 centre = bird->transform().position() + glm::vec3(0, 130, 0);
        for (int i = 0; i < kRingGems; ++i) {
            const float a = -glm::half_pi<float>() + glm::two_pi<float>() * float(i) / kRingGems;
            ObjectPool::Instance().GetObj(&holder->transform(), centre + 30.0f * glm::vec3(std::cos(a), std::sin(a), 0),
                                          PrefabPath::coin);
        }
    });
}

TEST_F(GemRunTest, FlyingThroughAGemRingPaysEveryGemIntoTheSavedAccount) {
    const GameSetUp full = GameSetUpFor(options_, input_);
    ASSERT_EQ(RunHeadless(options_, input_, [&](Engine& engine) {
                  full(engine);
                  PlaceGemRingAhead(engine);
              }, std::nullopt),
              0);
    std::ifstream in(*options_.dumpState);
    const nlohmann::json dump = nlohmann::json::parse(in);
    EXPECT_EQ(dump["gameState"], "Playing");
    EXPECT_EQ(dump["coins"], kRingGems);
    EXPECT_EQ(dump["run"]["collect"], kRingGems);
    std::unique_ptr<SqliteStore> saved = SqliteStore::Open(*options_.dataDir / "quelvar.db");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetInt(StoreKey::crystal_cnt), kRingGems);
}

}  // namespace
}  // namespace qv
