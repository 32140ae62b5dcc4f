#include <map>
#include <string>

#include "spawn_level_fixture.hpp"
#include "game/world/game_world_manager.hpp"
#include "game/frame/sky.hpp"

namespace qv::test {

// Waves alternate with 20-s pauses, and within a wave no more than its share is sent, each aimed
// at the bird.
TEST_F(SpawnLevelTest, ALevelOneWaveSendsOneWispThatChasesTheBird) {
    FlyTo(200);
    Seconds(3.2);
    ASSERT_EQ(WispsSent(), 1);
    const auto* move = ChildrenNamed(*holder, PrefabPath::ghost0)[0]->GetComponentInChildren<AttractMove>();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->GetTarget(), bird);
    EXPECT_TRUE(move->active);
    Seconds(0.2);
    EXPECT_FALSE(spawner->RoundSwitchOn);
    Seconds(19);
    EXPECT_EQ(WispsSent(), 1);  // nothing during the pause
    Seconds(4.5);               // the next wave
    EXPECT_EQ(WispsSent(), 2);
}

TEST_F(SpawnLevelTest, AWaveOfTenSendsNoMoreThanTen) {
    spawner->Prefabs = {std::string(PrefabPath::ghost0)};
    levels->SetLevel4EnemySpawner(10);
    spawner->spawn_type = 2;
    spawner->spawn_last_num = 1;
    spawner->RoundIntervalTime_Rest = 60;  // a long wave, so the cap is what stops it
    spawner->SpawnRoundStartNow();
    Seconds(50);
    EXPECT_EQ(WispsSent(), 10);
    EXPECT_EQ(spawner->count, 10);
}

TEST_F(SpawnLevelTest, NothingIsSentOutsidePlayAndTheTallyRestarts) {
    FlyTo(200);
    game->SetGameState(GameState::GameOver);
    Seconds(3.2);
    EXPECT_EQ(WispsSent(), 0);
    EXPECT_EQ(spawner->count, 0);
}

TEST_F(SpawnLevelTest, SpawnPointsAreDrawnUniformly) {
    GameObject* east = engine.CreateObject("East");
    east->transform().SetPosition({100, 0, 0});
    spawner->spawPosition = {east};
    FlyTo(200);
    Seconds(3.2);
    ASSERT_EQ(WispsSent(), 1);
    EXPECT_EQ(ChildrenNamed(*holder, PrefabPath::ghost0)[0]->transform().position(), glm::vec3(100, 0, 0));
}

// The pick modes over four templates, the newest last.
class PickModeTest : public SpawnLevelTest {
protected:
    PickModeTest() {
        spawner->Prefabs = {"A", "B", "C", "D"};
    }
    std::map<std::string, int> Draw(int type, int n, int times = 6000) {
        spawner->spawn_type = type;
        spawner->spawn_last_num = n;
        std::map<std::string, int> seen;
        for (int i = 0; i < times; ++i) ++seen[std::string(spawner->GetRandomPrePath())];
        return seen;
    }
};

TEST_F(PickModeTest, TheWeightedDrawFavoursLargerIndicesByTheirSize) {
    int counts[4] = {};
    for (int i = 0; i < 6000; ++i) ++counts[SpriteSpawner::GetProbIdx(3)];
    EXPECT_EQ(counts[0], 0);
    EXPECT_NEAR(counts[1], 1000, 150);
    EXPECT_NEAR(counts[2], 2000, 200);
    EXPECT_NEAR(counts[3], 3000, 200);
}

TEST_F(PickModeTest, EachModePicksFromItsShareOfTheList) {
    auto newestFirst = Draw(0, 2);  // C with weight 1, D with weight 2
    EXPECT_EQ(newestFirst.size(), 2u);
    EXPECT_GT(newestFirst["D"], newestFirst["C"]);
    auto oldestFirst = Draw(1, 2);  // D with weight 1, C with weight 2
    EXPECT_EQ(oldestFirst.size(), 2u);
    EXPECT_GT(oldestFirst["C"], oldestFirst["D"]);
    auto uniform = Draw(2, 3);
    EXPECT_EQ(uniform.count("A"), 0u);
    EXPECT_NEAR(uniform["B"], 2000, 200);
    EXPECT_EQ(Draw(4, 3), (std::map<std::string, int>{{"D", 6000}}));
}

TEST_F(PickModeTest, OneTypeKeepsOneTemplateForTheLevel) {
    levels->currentLevel = 5;
    EXPECT_EQ(Draw(3, 3, 50), (std::map<std::string, int>{{"B", 50}}));  // 4 - 1 - 5 mod 3
    EXPECT_EQ(Draw(3, -1, 50), (std::map<std::string, int>{{"D", 50}}));
    levels->currentLevel = 2;
    EXPECT_EQ(Draw(3, 0, 50), (std::map<std::string, int>{{"B", 50}}));
}

// Where a mode's n does not fit the list, the newest entry is sent instead of reading past it.
TEST_F(PickModeTest, ACountBeyondTheListFallsBackToTheNewest) {
    levels->currentLevel = 31;
    EXPECT_EQ(Draw(3, 0, 20), (std::map<std::string, int>{{"D", 20}}));
    EXPECT_EQ(Draw(3, 9, 20), (std::map<std::string, int>{{"D", 20}}));  // 4 - 1 - 31 mod 9 = -1
    EXPECT_EQ(Draw(0, 9, 500).count("A"), 1u);
    spawner->Prefabs.clear();
    EXPECT_EQ(spawner->GetRandomPrePath(), "");
}

// The weather and cloud schedule: a look every 100 s, changes only after the app has run a while.
class WorldScheduleTest : public WorldTest {
protected:
    // Counts what the world asks of the sky.
    struct CountingSky : NullSky {
        int weather = 0, cloud = 0, galaxy = 0;
        void WeatherRandomChange() override { ++weather; }
        void CloudRandomChange() override { ++cloud; }
        void GalaxyMode() override { ++galaxy; }
    };

    WorldScheduleTest() {
        InstallSky(&sky);
        world = engine.CreateObject("World")->AddComponent<GameWorldManager>();
    }
    ~WorldScheduleTest() override { InstallSky(nullptr); }

    CountingSky sky;
    GameWorldManager* world = nullptr;
    int& weatherChanges = sky.weather;
    int& cloudChanges = sky.cloud;
    int& galaxyCalls = sky.galaxy;
};

TEST_F(WorldScheduleTest, ChangesComeOnlyAfterTheAppHasRunAWhile) {
    Seconds(99, 0.25);
    EXPECT_EQ(weatherChanges + cloudChanges, 0);
    Seconds(100 * 100, 0.25);  // a hundred more looks
    EXPECT_GT(weatherChanges, 5);
    EXPECT_LT(weatherChanges, 40);
    EXPECT_GT(cloudChanges, 10);
    EXPECT_LT(cloudChanges, 50);
}

TEST_F(WorldScheduleTest, GalaxyModeStopsTheCloudJobForGood) {
    world->GalaxyMode();
    EXPECT_EQ(galaxyCalls, 1);
    world->StartDo();  // the next run's reset
    EXPECT_TRUE(world->HoldsCloudJob());
    Seconds(1000, 0.25);
    EXPECT_EQ(cloudChanges, 0);
    EXPECT_GT(weatherChanges, 0);
}

}  // namespace qv::test
