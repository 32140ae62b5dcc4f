#pragma once
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

class SpriteSpawner;

// The difficulty level: one level per 200 units flown plus the levels bought in the run (10000 in
// Guard mode). Each new level retunes the enemy spawner: more wisps per wave, shorter waits,
// longer waves, and the next wisp template once the level passes the next square number.
class SpawnLevelController : public SceneSingleton<SpawnLevelController> {
public:
    // The levels the current run bought on top of the distance's; the run's record registers it.
    static inline int (*addedLevel)() = nullptr;
    static constexpr int guardLevel = 10000;
    static constexpr int enemyPerLevel = 1;     // wisps per wave per level
    static constexpr int enemyMaxPerWave = 10;
    static constexpr float enemyMinDelay = 2;   // seconds, at level 0
    static constexpr float topLevel = 50;       // where the minimum delay would reach 0
    static constexpr float wavePause = 20;      // seconds between waves

    Ref<SpriteSpawner> EnemySpawner;
    Ref<SpriteSpawner> BoostSpawner;  // configured by the scene alone
    int currentLevel = 0;

    static int GetLevel();
    // The level of the distance alone.
    static int GetOriginLevel();
    // The wisp templates of the scene's enemy spawner; null without one. Compositions draw
    // their wisps from here.
    static const std::vector<std::string>* EnemyTemplates(int level);

    void Start() override;
    void Update() override;

    void SetLevel4EnemySpawner(int level);
    void SetGhostType(int level);

private:
    void Apply(int level);

    // The wisp templates' paths, made at the start and moved into the spawner's list as the levels
    // bring them in, so that a level gained in play builds no string.
    std::vector<std::string> kindPaths_;
};

}  // namespace qv
