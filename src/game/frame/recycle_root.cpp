#include "game/frame/recycle_root.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/object_pool.hpp"

namespace qv {

namespace {
// Pooled objects carry their pool's path as their name; a part of a template has no pool.
bool IsPooledInstance(const GameObject& o) { return ObjectPool::Instance().FindPool(o.name()) != nullptr; }
}  // namespace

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
        RecursiveRecycleGoRoot* r = root.Get();
        if (!r) continue;
        if (IsPooledInstance(r->gameObject())) {
            r->RootRecycleSelf();
        } else {
            // A root built into its composite (a cell's inner spawner level) is cleaned where it
            // stands: torn out into a pool of its own, the composite would lose it on reuse.
            CleanLevel(r->transform());
            r->CleanSelf();
        }
    }
    CleanAllCleanable(t);
}

void RecursiveRecycleGoRoot::CleanAllCleanable(Transform& t) {
    for (ICleanable* c : t.gameObject().GetComponents<ICleanable>()) {
        if (!dynamic_cast<RecursiveRecycleGoRoot*>(c)) c->CleanSelf();
    }
}

}  // namespace qv
