#include "game/frame/object_pool.hpp"

#include "engine/core/engine.hpp"
#include "game/frame/recycle_root.hpp"

namespace qv {

SingleObjectPool* ObjectPool::FindPool(std::string_view path) const {
    auto it = pools.find(path);
    return it == pools.end() ? nullptr : it->second.Get();
}

SingleObjectPool& ObjectPool::PoolFor(std::string_view path) {
    if (SingleObjectPool* pool = FindPool(path)) return *pool;
    GameObject* holder = gameObject().engine().CreateObject("pool-" + std::string(path), &transform());
    auto* pool = holder->AddComponent<SingleObjectPool>();
    pool->prefabName = std::string(path);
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
    if (auto* root = obj->GetComponent<RecursiveRecycleGoRoot>()) root->RootRecycleSelf();
}

void ObjectPool::Clear() {
    for (auto& [path, pool] : pools) {
        if (SingleObjectPool* p = pool.Get()) p->Clear();
    }
}

}  // namespace qv

namespace qv {

std::map<std::string, size_t, std::less<>> ObjectPool::StoredCounts() const {
    std::map<std::string, size_t, std::less<>> counts;
    for (const auto& [path, pool] : pools) {
        if (const SingleObjectPool* p = pool.Get()) counts[path] = p->storedCount();
    }
    return counts;
}

}  // namespace qv
