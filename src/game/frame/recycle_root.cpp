#include "game/frame/recycle_root.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/object_pool.hpp"

namespace qv {

void RecursiveRecycleGoRoot::RootRecycleSelf() {
    CleanLevel(transform());
    CleanSelf();
    ObjectPool::Instance().RecycleObj(&gameObject());
}

void RecursiveRecycleGoRoot::AsyncRecycleSelf() {
    AsyncUtil::Asyn([self = Ref<RecursiveRecycleGoRoot>(this)] {
        if (RecursiveRecycleGoRoot* root = self.Get()) root->RootRecycleSelf();
    });
}

void RecursiveRecycleGoRoot::CleanLevel(Transform& t) {
    std::vector<Ref<RecursiveRecycleGoRoot>> roots;
    const std::vector<Transform*> children = t.children();
    for (Transform* child : children) {
        GameObject& o = child->gameObject();
        if (auto* root = o.GetComponent<RecursiveRecycleGoRoot>()) {
            roots.emplace_back(root);
        } else if (o.GetComponent<ICleanable>()) {
            CleanLevel(*child);
        }
    }
    // By handle: returning one root may already have returned another.
    for (const auto& root : roots) {
        if (RecursiveRecycleGoRoot* r = root.Get()) r->RootRecycleSelf();
    }
    CleanAllCleanable(t);
}

void RecursiveRecycleGoRoot::CleanAllCleanable(Transform& t) {
    for (ICleanable* c : t.gameObject().GetComponents<ICleanable>()) {
        if (!dynamic_cast<RecursiveRecycleGoRoot*>(c)) c->CleanSelf();
    }
}

}  // namespace qv
