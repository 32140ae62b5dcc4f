/*
 * Builds two kinds of world object from the pool or a prefab path and sets each up before handing
 * it back, so callers need not know the components involved.
 */
#include "game/world/world_gen.hpp"

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/root_sprite_controller.hpp"
#include "game/world/fog_circle_controller.hpp"
#include "game/world/spawn_level_controller.hpp"

namespace qv {

GameObject* WorldGen::GenOneGhostRnd(Transform* parent, const glm::vec3& pos) {
    const std::vector<std::string>* kinds = SpawnLevelController::EnemyTemplates(SpawnLevelController::GetLevel());
    // Checked before the draw, which needs at least one entry to index.
    if (!kinds || kinds->empty()) return nullptr;
    const std::string& path = (*kinds)[size_t(RndUtil::Rnd(int(kinds->size())))];
    if (path.empty()) return nullptr;
    GameObject* wisp = ObjectPool::Instance().GetObjLocal(parent, pos, path);
    // Unlike SpriteSpawner::initSpawedSprite, this sets no target and does not enable the
    // controller; both are left to the caller.
    if (auto* root = wisp->GetComponent<RootSpriteController>()) root->Init();
    return wisp;
}

GameObject* WorldGen::GenFogCircle(const glm::vec3& pos, int size) {
    GameObject* obj = GenUtil::UnderHolder(PrefabPath::fogCircle, pos);
    if (auto* fog = obj->GetComponentInChildren<FogCircleController>(true)) {
        fog->Init(size, 2, pos, nullptr);
        fog->StartPop();
    }
    // Returned even when the prefab holds no fog controller to start.
    return obj;
}

}  // namespace qv
