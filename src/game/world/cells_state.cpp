/*
 * Builds a JSON object from the grid managers of the current engine, or an empty one when there is
 * no engine. Each manager's live coordinates are copied out and sorted, because an unordered map
 * has no stable order.
 */
#include "game/world/cells_state.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/engine.hpp"
#include "game/world/base_spawn_cube_manager.hpp"

namespace qv {

nlohmann::json CellsState() {
    nlohmann::json out = nlohmann::json::object();
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return out;
    for (const BaseSpawnCubeManager* manager : engine->FindObjectsOfType<BaseSpawnCubeManager>(true)) {
        std::vector<V2Pair> cells;
        for (const auto& [pos, cube] : manager->cubers()) {
            if (cube) cells.push_back(pos);
        }
        std::sort(cells.begin(), cells.end(), [](const V2Pair& a, const V2Pair& b) {
            // Cell (5, 1) comes before (0, 2): y decides first.
            return a.y != b.y ? a.y < b.y : a.x < b.x;
        });
        // A missing key is inserted as null, then made an array, so a manager without cells still
        // shows an empty list.
        nlohmann::json& list = out[manager->gameObject().name()];
        if (list.is_null()) list = nlohmann::json::array();
        for (const V2Pair& p : cells) list.push_back({p.x, p.y});
    }
    return out;
}

}  // namespace qv
