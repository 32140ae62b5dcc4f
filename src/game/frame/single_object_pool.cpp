#include "game/frame/single_object_pool.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace qv {

GameObject* SingleObjectPool::TakeStored() {
    std::lock_guard guard(lock_);
    while (!objQueue.empty()) {
        GameObject* o = objQueue.front().Get();
        objQueue.pop_front();
        // Something else may have destroyed a stored instance; it is simply gone from the pool.
        if (o && !o->destroying()) return o;
    }
    return nullptr;
}

GameObject* SingleObjectPool::MakeNew() {
    try {
        return gameObject().engine().Instantiate(prefabName);
    } catch (...) {
        Log::Error("SingleObjectPool--" + prefabName);
        throw;
    }
}

GameObject* SingleObjectPool::GetObj(Transform* parent, const glm::vec3& pos, bool local) {
    Engine& engine = gameObject().engine();
    // A new instance is built and placed inside one build scope, so that it too wakes placed.
    engine.BeginBuild();
    GameObject* o = nullptr;
    try {
        o = TakeStored();
        if (!o) {
            o = MakeNew();
            o->SetName(prefabName);
        }
        Transform& t = o->transform();
        t.SetParent(parent, false);
        t.SetLocalScale(glm::vec3(1.0f));
        t.SetLocalRotation(glm::quat(1, 0, 0, 0));
        if (local) t.SetLocalPosition(pos);
        else t.SetPosition(pos);
    } catch (...) {
        engine.EndBuild();
        throw;
    }
    engine.EndBuild();
    o->SetActive(true);
    return o;
}

void SingleObjectPool::RecycleObj(GameObject& obj) {
    if (obj.destroying() || Stores(obj)) return;
    obj.SetActive(false);
    // Deactivation runs the object's own clean-up, which may already have stored it.
    if (obj.destroying() || Stores(obj)) return;
    obj.transform().SetParent(&transform(), false);
    gameObject().engine().Reissue(obj);
    std::lock_guard guard(lock_);
    objQueue.push_back(ObjectRef(&obj));
}

void SingleObjectPool::Clear() {
    {
        std::lock_guard guard(lock_);
        objQueue.clear();
    }
    Engine& engine = gameObject().engine();
    for (Transform* child : transform().children()) engine.Destroy(&child->gameObject());
}

size_t SingleObjectPool::storedCount() const {
    std::lock_guard guard(lock_);
    return size_t(std::count_if(objQueue.begin(), objQueue.end(), [](const ObjectRef& r) { return bool(r); }));
}

bool SingleObjectPool::Stores(const GameObject& obj) const {
    std::lock_guard guard(lock_);
    const ObjectRef ref(&obj);
    return std::find(objQueue.begin(), objQueue.end(), ref) != objQueue.end();
}

}  // namespace qv
