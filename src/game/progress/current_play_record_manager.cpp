/*
 * Gathers what happens in one run and passes on what outlasts it: gems go to the run's count, the
 * saved account and the counter's listeners. The object is a function-local static that outlives
 * scenes, so its values carry over until Reset is called.
 */
#include "game/progress/current_play_record_manager.hpp"

#include <algorithm>

#include "engine/math/saturating.hpp"
#include "game/creatures/coin_controller.hpp"
#include "game/creatures/small_bird_gen_manager.hpp"
#include "game/progress/coin_manager.hpp"
#include "game/progress/record_manager.hpp"
#include "game/progress/round_score_manager.hpp"
#include "game/world/spawn_level_controller.hpp"
#include "game/world/sprite_spawner.hpp"

namespace qv {

namespace {
// The spawner and the gems below report to the run's record through these.
const bool kHooked = (SpawnLevelController::addedLevel = [] { return CurrentPlayRecordManager::Instance()._addLevel; },
                      CoinDestroyController::onCollected = [] { CurrentPlayRecordManager::Instance().UpdateCollect(); },
                      true);
}  // namespace

CurrentPlayRecordManager& CurrentPlayRecordManager::Instance() {
    static CurrentPlayRecordManager instance;
    return instance;
}

// collectChanged is static, so the assignment leaves its listeners in place; they are not told of
// the new zero.
void CurrentPlayRecordManager::Reset() {
    *this = CurrentPlayRecordManager();
    if (auto* flock = Engine::Current().FindObjectOfType<SmallBirdGenManager>(true)) flock->Clear();
    if (auto* score = Engine::Current().FindObjectOfType<RoundScoreManager>(true)) score->init();
}

void CurrentPlayRecordManager::UpdateCollect() {
    collect = SaturatingAdd(collect, 1);
    CoinManager::Instance().AddCoins(1);
    collectChanged.Invoke(collect);
}

void CurrentPlayRecordManager::AddCoinGalaxy(const std::string& galaxyName, int count) {
    // Call this before the name enters RecordManager's caught list; after CatchConstellation the
    // same galaxy pays nothing.
    if (RecordManager::Instance().ContainCatch(galaxyName)) return;
    collect = SaturatingAdd(collect, count);
    collectChanged.Invoke(collect);
    CoinManager::Instance().AddCoins(count);
}

void CurrentPlayRecordManager::AddLevel() {
    _addLevel += 10;
    if (SpawnLevelController* levels = SpawnLevelController::Instance()) {
        if (SpriteSpawner* enemies = levels->EnemySpawner.Get()) enemies->SpawnRoundStartNow();
    }
}

int CurrentPlayRecordManager::TakeUnrecordedDistance(int distance) {
    // With 300 recorded, a distance of 450 returns 150 and moves the mark to 450. Another 450, or
    // a smaller 200, then returns 0 and leaves the mark alone.
    const int unrecorded = std::max(0, distance - recorded_distance);
    recorded_distance = std::max(recorded_distance, distance);
    return unrecorded;
}

}  // namespace qv
