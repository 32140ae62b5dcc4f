#include "content/skills/skill_scene_parts.hpp"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/engine.hpp"
#include "game/flight/skill_manager.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/world/spawn_level_controller.hpp"
#include "game/world/sprite_spawner.hpp"

namespace qv {

namespace {

// Spawn points ride with the bird on an arc ahead of it and to its sides, beyond the 80 units at
// which wisps sense the bird, so a wave is seen coming.
constexpr float kSpawnDistance = 110;
constexpr int kSpawnPoints = 7;
constexpr float kArcDegrees = 200;

}  // namespace

void BuildSkillSlots(Engine& engine) { engine.CreateObject("SkillManager")->AddComponent<SkillManager>(); }

void BuildEnemyWaves(Engine& engine) {
    engine.BeginBuild();
    GameObject* follower = engine.CreateObject("EnemySpawner");
    follower->AddComponent<PlayerPos>();
    auto* spawner = follower->AddComponent<SpriteSpawner>();
    for (int i = 0; i < kSpawnPoints; ++i) {
        const float t = float(i) / float(kSpawnPoints - 1);
        const float a = glm::radians(90 - kArcDegrees / 2 + kArcDegrees * t);
        GameObject* point = engine.CreateObject("SpawnPoint", &follower->transform());
        point->transform().SetLocalPosition({kSpawnDistance * std::cos(a), kSpawnDistance * std::sin(a), 0});
        spawner->spawPosition.push_back(point);
    }
    GameObject* levels = engine.CreateObject("SpawnLevelController");
    levels->AddComponent<SpawnLevelController>()->EnemySpawner = spawner;
    engine.EndBuild();
}

}  // namespace qv
