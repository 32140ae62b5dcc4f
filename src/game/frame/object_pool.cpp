/*
 * Requests and returns are sorted by path to one SingleObjectPool each, which does the storing and
 * building. A request names its path, and a return finds its pool by the object's name, so a
 * pooled object must keep its name while in use. At a scene's unloading the instances still in use
 * are gathered from all pools, ordered by depth and returned one by one.
 */
#include "game/frame/object_pool.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "game/frame/pool_scene_return.hpp"
#include "game/frame/recycle_root.hpp"

namespace qv {

void ObjectPool::AwakeInit() {
    Engine& engine = gameObject().engine();
    // The engine keeps one hook. If it is already there it is pointed at this manager, and a
    // second one is not added.
    if (auto* hook = engine.GetSystem<PoolSceneReturn>()) hook->Serve(*this);
    else engine.AddSystem<PoolSceneReturn>(*this);
}

SingleObjectPool* ObjectPool::FindPool(std::string_view path) const {
    auto it = pools.find(path);
    return it == pools.end() ? nullptr : it->second.Get();
}

SingleObjectPool& ObjectPool::PoolFor(std::string_view path) {
    if (SingleObjectPool* pool = FindPool(path)) return *pool;
    GameObject* holder = gameObject().engine().CreateObject("pool-" + std::string(path), &transform());
    auto* pool = holder->AddComponent<SingleObjectPool>();
    pool->prefabName = std::string(path);
    // FindPool also gives null when the entry's pool object has been destroyed. Assigning replaces
    // that dead handle, where a plain insert would leave it in place.
    pools.insert_or_assign(std::string(path), Ref<SingleObjectPool>(pool));
    return *pool;
}

GameObject* ObjectPool::GetObj(Transform* parent, const glm::vec3& pos, std::string_view path) {
    return PoolFor(path).GetObj(parent, pos, false);
}

GameObject* ObjectPool::GetObj(std::string_view path, const glm::vec3& pos) {
    return PoolFor(path).GetObj(nullptr, pos, false);
}

GameObject* ObjectPool::GetObjLocal(Transform* parent, const glm::vec3& pos, std::string_view path) {
    return PoolFor(path).GetObj(parent, pos, true);
}

void ObjectPool::RecycleObj(GameObject* obj) {
    if (!obj || obj->destroying()) return;
    obj->SetActive(false);
    PoolFor(obj->name()).RecycleObj(*obj);
}

void ObjectPool::RecycleCleanStatusAsGoRoot(GameObject* obj) {
    if (!obj) return;
    // Only a root on obj itself counts here, whereas RecycleComposite also searches upwards and
    // falls back to returning the object alone.
    if (auto* root = obj->GetComponent<RecursiveRecycleGoRoot>()) root->RootRecycleSelf();
}

void ObjectPool::RecycleComposite(GameObject& obj) {
    if (auto* root = obj.GetComponentInParent<RecursiveRecycleGoRoot>()) root->RootRecycleSelf();
    else RecycleObj(&obj);
}

size_t ObjectPool::Prewarm(std::string_view path, size_t count, size_t maxBuilds) {
    return PoolFor(path).Prewarm(count, maxBuilds);
}

void ObjectPool::Clear() {
    for (auto& [path, pool] : pools) {
        if (SingleObjectPool* p = pool.Get()) p->Clear();
    }
}

namespace {
// A scene load destroys the roots that do not survive, and everything under them.
bool LivesInLoadedScene(const GameObject& o) {
    const Transform* t = &o.transform();
    while (t->parent()) t = t->parent();
    // The topmost ancestor decides, and its index of -1 marks a survivor. A pooled object hung
    // under a surviving one therefore stays in use.
    return t->gameObject().sceneIndex() != -1;
}

int Depth(const GameObject& o) {
    int depth = 0;
    for (const Transform* t = o.transform().parent(); t; t = t->parent()) ++depth;
    return depth;
}
}  // namespace

void ObjectPool::TakeBackSceneInstances() {
    // All handles are collected before the first return, because returning changes which instances
    // the pools count as in use.
    inUse_.clear();
    for (auto& [path, pool] : pools) {
        if (SingleObjectPool* p = pool.Get()) p->AppendInUse(inUse_);
    }
    returning_.clear();
    for (const ObjectRef& r : inUse_) {
        if (const GameObject* o = r.Get(); o && !o->destroying() && LivesInLoadedScene(*o))
            returning_.push_back({r, Depth(*o)});
    }
    // Ancestors have the smaller depth: a composite at depth 1 goes before its part at depth 3.
    // The stable sort keeps the gathering order among equal depths, so the order of return is
    // repeatable.
    std::stable_sort(returning_.begin(), returning_.end(),
                     [](const Returning& a, const Returning& b) { return a.depth < b.depth; });
    // By handle and checked again: returning a composite takes its nested instances with it.
    for (const Returning& r : returning_) {
        if (GameObject* o = r.object.Get(); o && !o->destroying() && LivesInLoadedScene(*o)) TakeBack(*o);
    }
}

void ObjectPool::TakeBack(GameObject& obj) {
    // What one clean-up throws must not cost the other instances their return.
    gameObject().engine().CallComponent(*this, "TakeBack", [this, &obj] { PoolFor(obj.name()).ReturnWhole(obj); });
}

namespace {
// One figure of every pool, by path.
template <class Pools, class Figure>
std::map<std::string, size_t, std::less<>> EachPool(const Pools& pools, Figure figure) {
    std::map<std::string, size_t, std::less<>> counts;
    for (const auto& [path, pool] : pools) {
        // A pool whose object is gone is left out of the result, so a missing path does not mean a
        // count of 0.
        if (const SingleObjectPool* p = pool.Get()) counts[path] = figure(*p);
    }
    return counts;
}
}  // namespace

std::map<std::string, size_t, std::less<>> ObjectPool::StoredCounts() const {
    return EachPool(pools, [](const SingleObjectPool& p) { return p.storedCount(); });
}

std::map<std::string, size_t, std::less<>> ObjectPool::PeakInstanceCounts() const {
    return EachPool(pools, [](const SingleObjectPool& p) { return p.peakInstanceCount(); });
}

}  // namespace qv
