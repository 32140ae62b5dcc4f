#include "game/frame/recycle_root.hpp"

#include "engine/core/game_object.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/scratch_stack.hpp"

namespace qv {

namespace {
// Pooled objects carry their pool's path as their name; a part of a template has no pool.
bool IsPooledInstance(const GameObject& o) { return ObjectPool::Instance().FindPool(o.name()) != nullptr; }

// Returns happen every frame and nest (a returned root returns its own roots); the walk keeps its
// lists here rather than in vectors of its own, so steady play allocates nothing for them. The
// game object tree is touched by the main thread only. Room for a few hundred entries covers the
// largest composites (a cell full of clouds and wisps) with their nested returns.
constexpr size_t kExpectedEntries = 512;

ScratchStack<Transform*>& ChildScratch() {
    static ScratchStack<Transform*> stack(kExpectedEntries);
    return stack;
}
ScratchStack<Ref<RecursiveRecycleGoRoot>>& RootScratch() {
    static ScratchStack<Ref<RecursiveRecycleGoRoot>> stack(kExpectedEntries);
    return stack;
}
ScratchStack<ICleanable*>& CleanableScratch() {
    static ScratchStack<ICleanable*> stack(kExpectedEntries);
    return stack;
}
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
    ScratchStack<Ref<RecursiveRecycleGoRoot>>::Span roots(RootScratch());
    {
        // A copy: cleaning a child may move others in or out of t.
        ScratchStack<Transform*>::Span children(ChildScratch());
        children.append(t.children());
        for (size_t i = 0; i < children.size(); ++i) {
            Transform* child = children[i];
            GameObject& o = child->gameObject();
            if (auto* root = o.GetComponent<RecursiveRecycleGoRoot>()) {
                roots.push_back(root);
            } else if (o.GetComponent<ICleanable>()) {
                CleanLevel(*child);
            }
        }
    }
    // By handle: returning one root may already have returned another.
    for (size_t i = 0; i < roots.size(); ++i) {
        RecursiveRecycleGoRoot* r = roots[i].Get();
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
    ScratchStack<ICleanable*>::Span cleanables(CleanableScratch());
    t.gameObject().GetComponents(cleanables.tail());
    for (size_t i = 0; i < cleanables.size(); ++i) {
        if (ICleanable* c = cleanables[i]; !dynamic_cast<RecursiveRecycleGoRoot*>(c)) c->CleanSelf();
    }
}

}  // namespace qv
