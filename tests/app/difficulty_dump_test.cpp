/*
 * Checks the difficulty part of the state dump, once without a spawn controller and once with one
 * running. The fixture supplies a playing GameManager and a bird, and each test moves the bird
 * north before reading the dump. Play records and cached lookups are shared between tests, so they
 * are cleared on both sides of each one.
 */
#include <gtest/gtest.h>

#include "app/difficulty_dump.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/world/spawn_level_controller.hpp"
#include "game/world/sprite_spawner.hpp"

namespace qv {
namespace {

class DifficultyDumpTest : public ::testing::Test {
protected:
    DifficultyDumpTest() {
        Log::SetQuiet(true);
        // The cache outlives a single test's engine, so objects remembered from an earlier one
        // must be dropped before new ones are made.
        GameUtil::ForgetCached();
        GameUtil::startPos = glm::vec2(0);
        CurrentPlayRecordManager::Instance().Reset();
        engine.CreateObject("Game")->AddComponent<GameManager>()->SetGameState(GameState::Playing);
        bird = engine.CreateObject("Player");
    }
    ~DifficultyDumpTest() override {
        CurrentPlayRecordManager::Instance().Reset();
        GameUtil::ForgetCached();
    }

    Engine engine;
    GameObject* bird = nullptr;
};

TEST_F(DifficultyDumpTest, OutsideJourneyOnlyTheLevelIsShown) {
    bird->transform().SetPosition({0, 450, 0});
    CurrentPlayRecordManager::Instance()._addLevel = 10;
    const nlohmann::json dump = DifficultyDump();
    // The level is a sum: 2 with the bird at y 450, plus the 10 added above.
    EXPECT_EQ(dump["level"], 12);
    EXPECT_EQ(dump["originLevel"], 2);
    EXPECT_EQ(dump["addedLevel"], 10);
    EXPECT_FALSE(dump.contains("wave"));
}

TEST_F(DifficultyDumpTest, InJourneyTheWaveIsShown) {
    engine.BeginBuild();
    auto* spawner = engine.CreateObject("EnemySpawner")->AddComponent<SpriteSpawner>();
    // The spawner is linked before EndBuild, so it is in place when the first Tick runs.
    engine.CreateObject("Levels")->AddComponent<SpawnLevelController>()->EnemySpawner = spawner;
    engine.EndBuild();
    bird->transform().SetPosition({0, 200, 0});
    engine.Tick(1.0 / 30);
    engine.Tick(1.0 / 30);
    const nlohmann::json dump = DifficultyDump();
    EXPECT_EQ(dump["applied"], 1);
    EXPECT_EQ(dump["wave"]["running"], true);
    EXPECT_EQ(dump["wave"]["maxPerWave"], 1);
    EXPECT_EQ(dump["wave"]["templates"], nlohmann::json({"Prefabs/Gameplay/01.Sprites/Enemy/Ghost0"}));
}

}  // namespace
}  // namespace qv
