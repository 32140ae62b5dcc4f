/*
 * Checks how the bird's distance north becomes a level, and how that level sets the enemy
 * spawner's template list, wave switch and timing. Tests move the bird or change the game state,
 * let a frame pass so the controller reacts, then read the spawner's fields. The tuning test
 * instead hands levels straight to the controller.
 */
#include <string>
#include <vector>

#include "spawn_level_fixture.hpp"
#include "game/frame/background_init.hpp"

namespace qv::test {

namespace {

std::vector<std::string> Paths(std::initializer_list<std::string_view> paths) {
    return {paths.begin(), paths.end()};
}

}  // namespace

// Flying north step by step: a level per 200 units, the first wave at once on level 1, and the
// next template only once the level reaches the next square.
TEST_F(SpawnLevelTest, TheLevelFollowsTheDistanceAndTemplatesJoinAtSquares) {
    struct Step {
        float y;
        int level;
        bool waveOn;
        size_t templates;
    };
    // 799 / 200 is 3.995, so the level is still 3; at 800 it becomes 4, which is 2 squared, and
    // the second template joins.
    const Step steps[] = {{199, 0, false, 0}, {200, 1, true, 1}, {400, 2, true, 1}, {600, 3, true, 1},
                          {799, 3, true, 1},  {800, 4, true, 2}};
    for (const Step& s : steps) {
        FlyTo(s.y);
        SCOPED_TRACE(s.y);
        EXPECT_EQ(SpawnLevelController::GetLevel(), s.level);
        EXPECT_EQ(levels->currentLevel, s.level);
        EXPECT_EQ(spawner->RoundSwitchOn, s.waveOn);
        EXPECT_EQ(spawner->Prefabs.size(), s.templates);
    }
    EXPECT_EQ(spawner->Prefabs, Paths({PrefabPath::ghost0, PrefabPath::ghost1}));
}

// Going from level 3 to 17 passes three squares yet counts as one change, so only ghost1 joins;
// levels 18 and 19 then bring ghost2 and ghost3.
TEST_F(SpawnLevelTest, AJumpOfSeveralLevelsAddsOneTemplatePerLevelChange) {
    FlyTo(799);  // straight from level 0 to 3
    EXPECT_EQ(spawner->Prefabs, Paths({PrefabPath::ghost0}));
    EXPECT_FALSE(spawner->RoundSwitchOn);  // only level 1 starts a wave by itself
    FlyTo(3400);  // level 17, past 4, 9 and 16
    EXPECT_EQ(spawner->Prefabs, Paths({PrefabPath::ghost0, PrefabPath::ghost1}));
    FlyTo(3600);
    FlyTo(3800);
    EXPECT_EQ(spawner->Prefabs, Paths({PrefabPath::ghost0, PrefabPath::ghost1, PrefabPath::ghost2, PrefabPath::ghost3}));
}

// -450 / 200 is negative, so the level is held at 0, which also leaves a wave's share at 0.
TEST_F(SpawnLevelTest, BehindTheStartTheLevelIsZero) {
    FlyTo(-450);
    EXPECT_EQ(SpawnLevelController::GetLevel(), 0);
    EXPECT_EQ(spawner->maxActiveMissile, 0);
}

TEST_F(SpawnLevelTest, EachLevelTunesTheWaves) {
    struct Case {
        int level;
        int perWave;
        float minDelay, maxDelay, length;
    };
    // The delays fit 2 and 3 minus 0.04 per level, and the length 3 plus 0.2 per level: level 10
    // gives 1.6, 2.6 and 5. Level 45 would give 0.2, 1.2 and 12, so it shows the limits 0.5, 2 and
    // 10.
    const Case cases[] = {{1, 1, 1.96f, 2.96f, 3.2f}, {10, 10, 1.6f, 2.6f, 5}, {45, 10, 0.5f, 2, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        levels->SetLevel4EnemySpawner(c.level);
        EXPECT_EQ(spawner->maxActiveMissile, c.perWave);
        EXPECT_NEAR(spawner->minSpamMissileDelay, c.minDelay, 1e-5);
        EXPECT_NEAR(spawner->maxSpamMissileDelay, c.maxDelay, 1e-5);
        EXPECT_NEAR(spawner->RoundIntervalTime_Rest, c.length, 1e-5);
        EXPECT_EQ(spawner->RoundContinousTime_Last, 20);
        EXPECT_GE(spawner->spawn_type, 0);
        EXPECT_LE(spawner->spawn_type, 4);
        EXPECT_GE(spawner->spawn_last_num, 1);
        EXPECT_LE(spawner->spawn_last_num, int(spawner->Prefabs.size()));
    }
}

TEST_F(SpawnLevelTest, GuardModeIsLevelTenThousandWithOnlyTheFirstTemplate) {
    game->SetGameState(GameState::Guard);
    Frames(3);
    EXPECT_EQ(SpawnLevelController::GetLevel(), SpawnLevelController::guardLevel);
    EXPECT_EQ(levels->currentLevel, 10000);
    EXPECT_EQ(spawner->maxActiveMissile, 10);
    EXPECT_NEAR(spawner->minSpamMissileDelay, 0.5f, 1e-5);
    EXPECT_NEAR(spawner->maxSpamMissileDelay, 2, 1e-5);
    EXPECT_NEAR(spawner->RoundIntervalTime_Rest, 10, 1e-5);
    EXPECT_EQ(spawner->Prefabs, Paths({PrefabPath::ghost0}));
}

TEST_F(SpawnLevelTest, TheTestSwitchPlaysTheTestWispAlone) {
    auto* init = engine.CreateObject("Init")->AddComponent<BackGroundInit>();
    init->SetEnabled(false);  // only its switch is read here
    init->Test2 = true;
    FlyTo(200);
    EXPECT_EQ(spawner->Prefabs, Paths({PrefabPath::ghost11}));
}

TEST_F(SpawnLevelTest, ALevelUpAddsTenLevelsAndStartsAWaveInAPause) {
    FlyTo(200);
    Seconds(3.3);  // the 3.2 s wave of level 1 is over
    ASSERT_FALSE(spawner->RoundSwitchOn);
    CurrentPlayRecordManager::Instance().AddLevel();
    EXPECT_TRUE(spawner->RoundSwitchOn);
    EXPECT_EQ(spawner->RoundIntervalTime, 0);
    Frames(1);
    // The ten added levels count in GetLevel only: 200 / 200 = 1 from the flight, plus 10, is 11,
    // while the origin level stays 1.
    EXPECT_EQ(SpawnLevelController::GetLevel(), 11);
    EXPECT_EQ(SpawnLevelController::GetOriginLevel(), 1);
    EXPECT_EQ(spawner->maxActiveMissile, 10);
    EXPECT_TRUE(spawner->RoundSwitchOn);  // a retune does not cut the wave short
}

TEST_F(SpawnLevelTest, CompositionsDrawFromTheEnemySpawnersList) {
    EXPECT_EQ(SpawnLevelController::EnemyTemplates(0), &spawner->Prefabs);
    // Only the controller's object goes; the spawner sits on another object, so the null comes
    // from the missing controller.
    engine.Destroy(&levels->gameObject());
    Frames(1);
    EXPECT_EQ(SpawnLevelController::EnemyTemplates(0), nullptr);
}

}  // namespace qv::test
