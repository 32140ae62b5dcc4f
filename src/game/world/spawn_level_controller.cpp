/*
 * Turns the current level into settings for the enemy spawner. Update compares the level with the
 * last one applied and retunes only on a change, so the random choices made there hold until the
 * level changes again. The spawner's template list only grows here, and other code can read it
 * through EnemyTemplates.
 */
#include "game/world/spawn_level_controller.hpp"

#include <algorithm>

#include "game/creatures/small_bird_gen_manager.hpp"
#include "game/frame/background_init.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/world/sprite_spawner.hpp"

namespace qv {

namespace {

// The flock sizes its spirit groups by the level.
const bool kHooked = (SmallBirdGenManager::level = SpawnLevelController::GetLevel, true);

// Template k joins once the level reaches (k + 1) squared.
constexpr std::string_view kGhostByLevel[] = {
    PrefabPath::ghost0, PrefabPath::ghost1, PrefabPath::ghost2, PrefabPath::ghost3,
    PrefabPath::ghost4, PrefabPath::ghost5, PrefabPath::ghost6, PrefabPath::ghost7,
    PrefabPath::ghost8, PrefabPath::ghost9, PrefabPath::ghost10,
};
constexpr int kGhostKinds = int(std::size(kGhostByLevel));

bool InGuardMode() {
    const GameManager* game = GameManager::instance();
    return game && game->IsGuardMode();
}

}  // namespace

int SpawnLevelController::GetLevel() {
    if (InGuardMode()) return guardLevel;
    // The floor at 0 keeps a negative sum out of the tuning below.
    return std::max(GetOriginLevel() + (addedLevel ? addedLevel() : 0), 0);
}

int SpawnLevelController::GetOriginLevel() { return GameUtil::GetDistanceLevel(); }

// The level is ignored: the result is the spawner's live list, which gains entries as levels are
// applied.
const std::vector<std::string>* SpawnLevelController::EnemyTemplates(int /*level*/) {
    const SpawnLevelController* levels = Instance();
    const SpriteSpawner* enemies = levels ? levels->EnemySpawner.Get() : nullptr;
    return enemies ? &enemies->Prefabs : nullptr;
}

void SpawnLevelController::Start() {
    kindPaths_.assign(std::begin(kGhostByLevel), std::end(kGhostByLevel));
    // Room for all the kinds up front, so adding one in play need not reallocate the list.
    if (SpriteSpawner* spawner = EnemySpawner.Get()) spawner->Prefabs.reserve(spawner->Prefabs.size() + kGhostKinds + 1);
    Apply(0);
}

void SpawnLevelController::Update() {
    const int level = GetLevel();
    if (level != currentLevel) Apply(level);
}

void SpawnLevelController::Apply(int level) {
    currentLevel = level;
    SetLevel4EnemySpawner(level);
}

void SpawnLevelController::SetLevel4EnemySpawner(int level) {
    SpriteSpawner* spawner = EnemySpawner.Get();
    if (!spawner) return;
    // Comes before the draw of spawn_last_num, whose range depends on the size of the list.
    SetGhostType(level);
    spawner->maxActiveMissile = std::min(level * enemyPerLevel, enemyMaxPerWave);
    spawner->RoundContinousTime_Last = wavePause;
    // Level 10 gives 2 * 40 / 50 = 1.6 s, with a maximum of 2.6. Past level 50 the result is
    // negative, and the floors below turn it into 0.5 and 2 s, which is what Guard mode's 10000
    // gets.
    float minDelay = enemyMinDelay * (topLevel - float(level)) / topLevel;
    float maxDelay = minDelay + 1;
    // Grows by 0.2 a level from 3 and reaches its cap of 10 at level 35.
    spawner->RoundIntervalTime_Rest = std::min(0.2f * float(level) + 3, 10.0f);
    maxDelay = std::max(maxDelay, 2.0f);
    minDelay = std::max(minDelay, 0.5f);
    maxDelay = std::max(maxDelay, minDelay);
    spawner->minSpamMissileDelay = minDelay;
    spawner->maxSpamMissileDelay = maxDelay;
    spawner->spawn_type = RndUtil::Range(0, 5);
    spawner->spawn_last_num = RndUtil::Range(1, int(spawner->Prefabs.size()) + 1);
    // Level 1 is the first whose maximum is above zero.
    if (level == 1) spawner->SpawnRoundStartNow();
}

void SpawnLevelController::SetGhostType(int level) {
    SpriteSpawner* spawner = EnemySpawner.Get();
    if (!spawner) return;
    std::vector<std::string>& prefabs = spawner->Prefabs;
    if (BackGroundInit::TestSwitchOn()) {
        prefabs.emplace_back(PrefabPath::ghost11);
        return;
    }
    if (level <= 0) return;
    for (int k = 0; k < kGhostKinds; ++k) {
        // Adds the first kind not yet listed and stops, so a call brings in at most one, even
        // after a jump of several levels.
        if (std::find(prefabs.begin(), prefabs.end(), kGhostByLevel[k]) == prefabs.end()) {
            // Without a prepared path, as when this is called before Start, the string is built
            // here instead.
            const bool made = size_t(k) < kindPaths_.size() && !kindPaths_[size_t(k)].empty();
            prefabs.push_back(made ? std::move(kindPaths_[size_t(k)]) : std::string(kGhostByLevel[k]));
            return;
        }
        // Kind k is listed, so check whether k + 1 is due: with k = 1 the next needs level 9, and
        // level 8 stops here.
        if (level < (k + 2) * (k + 2)) return;
    }
}

}  // namespace qv
