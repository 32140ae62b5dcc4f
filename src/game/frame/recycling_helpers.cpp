/*
 * Holds small components that return objects to the pool, by request or by distance from the bird,
 * or that track an owner or a position. Distance checks compare squares over x and y, so no square
 * root is needed.
 */
#include "game/frame/recycling_helpers.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/engine.hpp"
#include "game/frame/constant.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/recycle_root.hpp"

namespace qv {

namespace {
// Distance in the horizontal plane, squared.
float FlatDistance2(const glm::vec3& a, const glm::vec3& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}
}  // namespace

GameObject& OwnerHolder::SetOwnerOf(GameObject& obj, GameObject* owner) {
    // An existing record is reused, so naming a new owner replaces the old one instead of adding a
    // second record.
    auto* record = obj.GetComponent<OwnerHolder>();
    if (!record) record = obj.AddComponent<OwnerHolder>();
    record->SetOwner(owner);
    return obj;
}

void BaseRecyclable::Recycle() { ObjectPool::Instance().RecycleObj(&gameObject()); }

void DistanceRecycleItem::Update() {
    GameObject* bird = GameUtil::GetPlayer();
    if (!bird) return;
    const float far = Constant::RecycleItemDistance;
    if (FlatDistance2(transform().position(), bird->transform().position()) > far * far) {
        ObjectPool::Instance().RecycleObj(&gameObject());
    }
}

void FarClean::Update() {
    // An interval of 0 or less turns the check off and also keeps the modulo from dividing by
    // zero. With 10, it runs on frames 10, 20, 30 and so on.
    if (_inter <= 0 || GameUtil::frameCnt % _inter != 0) return;
    GameObject* bird = GameUtil::GetPlayer();
    if (!bird) return;
    // Converted before squaring, so a large Far cannot overflow int; 2000 gives a limit of
    // 4,000,000.
    const auto far = float(Far);
    if (FlatDistance2(transform().position(), bird->transform().position()) > far * far) {
        ObjectPool::Instance().RecycleCleanStatusAsGoRoot(&gameObject());
    }
}

void ObjectHolder::Clean(GameObject* holder) {
    if (!holder) return;
    // Roots are collected first, because returning one may change the holder's children during the
    // walk. Handles let the second loop skip a root that has gone meanwhile.
    std::vector<Ref<RecursiveRecycleGoRoot>> roots;
    for (Transform* child : holder->transform().children()) {
        for (RecursiveRecycleGoRoot* root : child->gameObject().GetComponents<RecursiveRecycleGoRoot>()) {
            Ref<RecursiveRecycleGoRoot> ref(root);
            // Keeps a root from being listed, and so returned, twice.
            if (std::find(roots.begin(), roots.end(), ref) == roots.end()) roots.push_back(ref);
        }
    }
    for (const auto& root : roots) {
        if (RecursiveRecycleGoRoot* r = root.Get()) r->RootRecycleSelf();
    }
}

// The bird is looked up only once, here.
void PlayerPos::Start() { player = GameUtil::GetPlayer(); }

void PlayerPos::Update() {
    if (GameObject* bird = player.Get()) transform().SetPosition(bird->transform().position());
}

void TargetPos::Update() {
    // Without a live target the object stays where it last was.
    if (GameObject* t = target.Get()) transform().SetPosition(t->transform().position());
}

}  // namespace qv
