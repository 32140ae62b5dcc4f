/*
 * Hands the state dump a set of named callbacks, each of which looks up its object when it is
 * called, so registering them reads no game state. "paused", "pools" and "settings" go through
 * Engine::Current() without a null test and so expect an engine by the time they run.
 */
#include "app/frame_dump.hpp"

#include "app/state_dump.hpp"
#include "engine/core/engine.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/pause_manager.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv {

void AddFrameDumpSections() {
    StateDump::AddSection("state", []() -> nlohmann::json {
        const GameManager* game = GameManager::instance();
        // Both arms are spelled as json because the conditional needs one common type; the
        // default-constructed one is null.
        return game ? nlohmann::json(std::string(GameStateName(game->gameState()))) : nlohmann::json();
    });
    StateDump::AddSection("paused", []() -> nlohmann::json {
        const PauseManager* pause = Engine::Current().FindObjectOfType<PauseManager>(true);
        return pause ? nlohmann::json(pause->GetPaused()) : nlohmann::json();
    });
    StateDump::AddSection("pools", []() -> nlohmann::json {
        const ObjectPool* pool = Engine::Current().FindObjectOfType<ObjectPool>(true);
        // Starting from an object makes an absent or empty pool dump as {} and not as null.
        nlohmann::json pools = nlohmann::json::object();
        if (pool) {
            for (const auto& [path, count] : pool->StoredCounts()) pools[path] = count;
        }
        return pools;
    });
    StateDump::AddSection("distance", [] { return GameUtil::GetDistance(); });
    // The declared return type lets the lambda return both null and a braced object.
    StateDump::AddSection("settings", []() -> nlohmann::json {
        const UserSettingManager* s = Engine::Current().FindObjectOfType<UserSettingManager>(true);
        if (!s) return nullptr;
        // Keys are written out by hand and need not match the fields: "performSaveOn" reads
        // _PerformSavetOn, so a renamed field need not change the dump.
        return {{"healthBarOn", s->healthBarOn}, {"comboListOn", s->_ComboListOn},
                {"performSaveOn", s->_PerformSavetOn}, {"diceEnable", s->diceEnable},
                {"zenEnable", s->zenEnable}, {"galaxyModeEnable", s->galaxyModeEnable},
                {"langSelect", s->langSelect}, {"music", s->music}, {"sound", s->sound},
                {"musicVolume", s->musicVolume}, {"soundVolume", s->soundVolume}, {"turtorial", s->turtorial},
                {"joystick_type", s->joystick_type}, {"role_type", s->role_type}, {"mode_type", s->mode_type},
                {"view_type", s->view_type}, {"control_size", s->control_size}};
    });
}

}  // namespace qv
