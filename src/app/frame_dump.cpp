#include "app/frame_dump.hpp"

#include "app/state_dump.hpp"
#include "engine/core/engine.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/pause_manager.hpp"

namespace qv {

void AddFrameDumpSections() {
    StateDump::AddSection("state", []() -> nlohmann::json {
        const GameManager* game = GameManager::instance();
        return game ? nlohmann::json(std::string(GameStateName(game->gameState()))) : nlohmann::json();
    });
    StateDump::AddSection("paused", []() -> nlohmann::json {
        const PauseManager* pause = Engine::Current().FindObjectOfType<PauseManager>(true);
        return pause ? nlohmann::json(pause->GetPaused()) : nlohmann::json();
    });
    StateDump::AddSection("pools", []() -> nlohmann::json {
        const ObjectPool* pool = Engine::Current().FindObjectOfType<ObjectPool>(true);
        nlohmann::json pools = nlohmann::json::object();
        if (pool) {
            for (const auto& [path, count] : pool->StoredCounts()) pools[path] = count;
        }
        return pools;
    });
    StateDump::AddSection("distance", [] { return GameUtil::GetDistance(); });
}

}  // namespace qv
