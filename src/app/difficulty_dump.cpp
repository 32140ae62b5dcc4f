/*
 * Collects the run's level figures first, then whatever the scene's level controller and its enemy
 * spawner hold. A missing engine, controller or spawner is not an error: the dump keeps the keys
 * gathered up to that point.
 */
#include "app/difficulty_dump.hpp"

#include "engine/core/engine.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/world/spawn_level_controller.hpp"
#include "game/world/sprite_spawner.hpp"

namespace qv {

nlohmann::json DifficultyDump() {
    nlohmann::json dump = {{"level", SpawnLevelController::GetLevel()},
                           {"originLevel", SpawnLevelController::GetOriginLevel()},
                           {"addedLevel", CurrentPlayRecordManager::Instance()._addLevel}};
    const Engine* engine = Engine::CurrentOrNull();
    const auto* levels = engine ? engine->FindObjectOfType<SpawnLevelController>(true) : nullptr;
    if (!levels) return dump;
    // The level held by this controller, reported beside the static level above so the two can be
    // compared.
    dump["applied"] = levels->currentLevel;
    if (const SpriteSpawner* enemies = levels->EnemySpawner.Get()) {
        // "delay" becomes a two-element array, shortest then longest, since its values are plain
        // numbers and not name-value pairs.
        dump["wave"] = {{"running", enemies->RoundSwitchOn},
                        {"maxPerWave", enemies->maxActiveMissile},
                        {"sent", enemies->count},
                        {"delay", {enemies->minSpamMissileDelay, enemies->maxSpamMissileDelay}},
                        {"length", enemies->RoundIntervalTime_Rest},
                        {"pause", enemies->RoundContinousTime_Last},
                        {"templates", enemies->Prefabs}};
    }
    return dump;
}

}  // namespace qv
