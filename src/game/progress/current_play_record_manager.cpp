#include "game/progress/current_play_record_manager.hpp"

#include "game/world/spawn_level_controller.hpp"
#include "game/world/sprite_spawner.hpp"

namespace qv {

CurrentPlayRecordManager& CurrentPlayRecordManager::Instance() {
    static CurrentPlayRecordManager instance;
    return instance;
}

void CurrentPlayRecordManager::Reset() { _addLevel = 0; }

void CurrentPlayRecordManager::AddLevel() {
    _addLevel += 10;
    if (SpawnLevelController* levels = SpawnLevelController::Instance()) {
        if (SpriteSpawner* enemies = levels->EnemySpawner.Get()) enemies->SpawnRoundStartNow();
    }
}

}  // namespace qv
