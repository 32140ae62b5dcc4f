#include "game/frame/single_object_pool.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/frame/recycle_root.hpp"

namespace qv {

GameObject* SingleObjectPool::TakeStored() {
    std::lock_guard guard(lock_);
    while (queueHead_ < objQueue.size()) {
        GameObject* o = objQueue[queueHead_++].Get();
        // Something else may have destroyed a stored instance; it is simply gone from the pool.
        if (o && !o->destroying()) return o;
    }
    objQueue.clear();
    queueHead_ = 0;
    return nullptr;
}

namespace {
constexpr size_t kChildrenAhead = 16;

void ReserveChildrenBelow(Transform& t) {
    t.ReserveChildren(kChildrenAhead);
    for (Transform* child : t.children()) ReserveChildrenBelow(*child);
}
}  // namespace

GameObject* SingleObjectPool::MakeNew() {
    GameObject* o = nullptr;
    try {
        o = gameObject().engine().Instantiate(prefabName);
    } catch (...) {
        Log::Error("SingleObjectPool--" + prefabName);
        throw;
    }
    o->SetName(prefabName);
    // Pooled objects and their parts are the holders other pooled objects are handed out under (a
    // ring's gems, a spawn cell's wisps): room for those made at the build, not at a first use in
    // play.
    ReserveChildrenBelow(o->transform());
    // Only at a build: counting walks the pool's lists.
    peakInstances_ = std::max(peakInstances_, instanceCount() + 1);
    // Room to store twice what it has built, as a child and in the list: instances built elsewhere
    // and returned here then find room too. Doubled when reached, so warming stays linear.
    if (objQueue.capacity() <= std::max<size_t>(16, peakInstances_)) {
        const size_t room = 2 * std::max<size_t>(16, peakInstances_);
        std::lock_guard guard(lock_);
        objQueue.reserve(room);
        transform().ReserveChildren(room);
    }
    return o;
}

namespace {
// Where instances built ahead of use wake: far south of any start, so that their colliders,
// parked in the broadphase where they were stored, lie away from everything that moves.
constexpr glm::vec3 kAsideFromPlay{0, -100000, 0};
}  // namespace

size_t SingleObjectPool::Prewarm(size_t count, size_t maxBuilds) {
    Engine& engine = gameObject().engine();
    // Room to note every warmed instance handed out at once, so play's takes allocate nothing.
    if (inUse_.capacity() < count) inUse_.reserve(count);
    size_t built = 0;
    for (size_t have = instanceCount(); have < count && built < maxBuilds; ++have, ++built) {
        // Woken and returned at once, so that its first use in play costs what any reuse costs
        // (its colliders, for one, are in the physics scene from now on). Returned as a use
        // returns it: what it made of its own on waking (a star's arms) goes back to its pools,
        // or the first use would make it again beside the old.
        GameObject* o = engine.InBuildScope([this] {
            GameObject* made = MakeNew();
            made->transform().SetPosition(kAsideFromPlay);
            return made;
        });
        ReturnWhole(*o);
    }
    return built;
}

void SingleObjectPool::ReturnWhole(GameObject& obj) {
    if (auto* root = obj.GetComponent<RecursiveRecycleGoRoot>()) root->RootRecycleSelf();
    else RecycleObj(obj);
}

void SingleObjectPool::NoteHandedOut(const GameObject& obj) {
    if (inUse_.size() == inUse_.capacity()) {
        std::erase_if(inUse_, [](const ObjectRef& r) { return !r; });
        handedOut_ = inUse_.size();
        // Grown only when every entry is still out, a new high water: a pool within its warm
        // count sweeps instead (returns search the list, so it is kept no longer than that).
        if (inUse_.size() == inUse_.capacity()) inUse_.reserve(std::max<size_t>(16, inUse_.capacity() * 2));
    }
    inUse_.push_back(ObjectRef(&obj));
    ++handedOut_;
}

GameObject* SingleObjectPool::GetObj(Transform* parent, const glm::vec3& pos, bool local) {
    Engine& engine = gameObject().engine();
    // A new instance is built and placed inside one build scope, so that it too wakes placed.
    GameObject* o = engine.InBuildScope([&] {
        GameObject* taken = TakeStored();
        if (!taken) taken = MakeNew();
        Transform& t = taken->transform();
        t.SetParent(parent, false);
        t.SetLocalScale(glm::vec3(1.0f));
        t.SetLocalRotation(glm::quat(1, 0, 0, 0));
        if (local) t.SetLocalPosition(pos);
        else t.SetPosition(pos);
        return taken;
    });
    NoteHandedOut(*o);
    o->SetActive(true);
    return o;
}

void SingleObjectPool::RecycleObj(GameObject& obj) {
    if (obj.destroying() || Stores(obj)) return;
    obj.SetActive(false);
    // Deactivation runs the object's own clean-up, which may already have stored it.
    if (obj.destroying() || Stores(obj)) return;
    obj.transform().SetParent(&transform(), false);
    // One of ours coming back leaves the number of instances as it was: its entry goes (found by
    // its handle, before the handle is reissued).
    if (const auto it = std::find(inUse_.begin(), inUse_.end(), ObjectRef(&obj)); it != inUse_.end()) {
        it->Reset();
        --handedOut_;
    }
    gameObject().engine().Reissue(obj);
    size_t bound = 0;
    {
        std::lock_guard guard(lock_);
        if (objQueue.size() == objQueue.capacity() && queueHead_ > 0) {
            objQueue.erase(objQueue.begin(), objQueue.begin() + std::ptrdiff_t(queueHead_));
            queueHead_ = 0;
        }
        objQueue.push_back(ObjectRef(&obj));
        bound = objQueue.size() - queueHead_ + handedOut_;
    }
    // Some instances are built elsewhere and only returned here; counted (a walk of both lists)
    // only when the bound says the high water may have moved, and the bound made exact again.
    if (bound > peakInstances_) {
        handedOut_ = LiveInUse();
        peakInstances_ = std::max(peakInstances_, instanceCount());
    }
}

void SingleObjectPool::Clear() {
    {
        std::lock_guard guard(lock_);
        objQueue.clear();
        queueHead_ = 0;
    }
    Engine& engine = gameObject().engine();
    for (Transform* child : transform().children()) engine.Destroy(&child->gameObject());
}

void SingleObjectPool::AppendInUse(std::vector<ObjectRef>& out) {
    std::erase_if(inUse_, [](const ObjectRef& r) { return !r; });
    out.insert(out.end(), inUse_.begin(), inUse_.end());
}

size_t SingleObjectPool::LiveInUse() const {
    return size_t(std::count_if(inUse_.begin(), inUse_.end(), [](const ObjectRef& r) { return bool(r); }));
}

size_t SingleObjectPool::instanceCount() const { return storedCount() + LiveInUse(); }

size_t SingleObjectPool::storedCount() const {
    std::lock_guard guard(lock_);
    return size_t(std::count_if(objQueue.begin() + std::ptrdiff_t(queueHead_), objQueue.end(),
                                [](const ObjectRef& r) { return bool(r); }));
}

bool SingleObjectPool::Stores(const GameObject& obj) const {
    // A stored instance waits under the pool, and only a take moves it: anything elsewhere is not
    // stored, which spares a walk of the queue for every object coming back (crowds return
    // hundreds a second to queues hundreds long).
    if (obj.transform().parent() != &transform()) return false;
    std::lock_guard guard(lock_);
    const ObjectRef ref(&obj);
    return std::find(objQueue.begin() + std::ptrdiff_t(queueHead_), objQueue.end(), ref) != objQueue.end();
}

}  // namespace qv
