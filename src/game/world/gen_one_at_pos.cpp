/*
 * Places one pooled scenery at the bird's position when the component starts, then fits its parts
 * to the cube size.
 */
#include "game/world/gen_one_at_pos.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/world/cloud_safe_area_box.hpp"
#include "game/world/spawn_cube.hpp"

namespace qv {

void GenOneAtPos::Start() {
    const glm::vec3 bird = GameUtil::GetPlayerPos();
    // x and y come from the bird, while z stays that of this object, keeping the scenery on its
    // own layer.
    GameObject* scenery = ObjectPool::Instance().GetObj(&transform(), {bird.x, bird.y, transform().position().z},
                                                        LandEnumPrefabPath::Get(_landEnum));
    InitGen(*scenery);
}

void GenOneAtPos::InitGen(GameObject& obj) const {
    const glm::vec3 size{float(CubeSize)};
    // Only direct children are looked at, and only the first with an OutShow is scaled.
    for (Transform* child : obj.transform().children()) {
        if (child->gameObject().GetComponent<OutShow>()) {
            child->SetLocalScale(size);
            break;
        }
    }
    // Sizes are set outright, not multiplied, so a reused scenery does not grow with each use.
    for (BoxCollider* box : obj.GetComponentsInChildren<BoxCollider>(true)) box->size = size;
    if (auto* guard = obj.GetComponentInChildren<CloudSafeAreaBox>(true)) guard->transform().SetLocalScale(glm::vec3(0.9f));
}

}  // namespace qv
