/*
 * Builds the bird pictures from pooled displays whenever a screen is enabled. Both shows first
 * hand back all their children, then ask the pool for new ones; OverBirdDisplayShow fetches the
 * large bird first, and AddCompanions serves both. The displays look up their image when enabled,
 * and their setters do nothing without it.
 */
#include "game/ui/over_bird_display.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "game/creatures/small_bird_gen_manager.hpp"
#include "game/frame/color_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/ui/role_type_manager.hpp"

namespace qv {

// Found at every use: a pooled display's handles to itself read as null once it has been handed
// back and reissued.
void BigBirdDisplay::OnEnable() { image = gameObject().GetComponentInChildren<Image>(true); }

void BigBirdDisplay::SetTexture(const Texture* texture) {
    if (Image* i = image.Get()) i->sprite = Sprite{texture, {0, 0}, {1, 1}};
}

void BigBirdDisplay::SetColor(const glm::vec4& color) {
    if (Image* i = image.Get()) i->color = color;
}

void SmallBirdDisplay::OnEnable() { image = gameObject().GetComponentInChildren<Image>(true); }

void SmallBirdDisplay::SetColor(const glm::vec4& color) {
    if (Image* i = image.Get()) i->color = color;
}

namespace {

void RecycleChildren(Transform& display) {
    // A copy, because a recycled child leaves the display's own list while the loop runs.
    const std::vector<Transform*> shown = display.children();
    for (Transform* child : shown) ObjectPool::Instance().RecycleObj(&child->gameObject());
}

void AddCompanions(Transform& display) {
    // The companions have no kinds of their own yet: each shows white.
    for (int i = 0; i < SmallBirdGenManager::Instance().Count(); ++i) {
        GameObject* small = ObjectPool::Instance().GetObjLocal(&display, glm::vec3(0), PrefabPath::smallBirdDisplay);
        if (auto* bird = small ? small->GetComponent<SmallBirdDisplay>() : nullptr) bird->SetColor(ColorUtil::DimColor(glm::vec4(1)));
    }
}

}  // namespace

void OverBirdDisplayShow::OnEnable() {
    ObjectPool& pool = ObjectPool::Instance();
    RecycleChildren(transform());

    const RoleTypeManager& roles = RoleTypeManager::Instance();
    const int role = RoleTypeManager::GetType();
    GameObject* big = pool.GetObjLocal(&transform(), glm::vec3(0), PrefabPath::bigBirdDisplay);
    if (auto* display = big ? big->GetComponent<BigBirdDisplay>() : nullptr) {
        // Texture and colour are set at every use, as a reused display may still hold those of an
        // earlier role.
        display->SetTexture(roles.GetCardImageByType(role));
        display->SetColor(ColorUtil::DimColor(RoleTypeManager::GetColorByType(role)));
    }
    AddCompanions(transform());
}

void SmallBirdShow::OnEnable() {
    // The companions are counted during this call, so one freed while the screen is open appears
    // at the next enabling.
    RecycleChildren(transform());
    AddCompanions(transform());
}

}  // namespace qv
