#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/handle.hpp"
#include "game/frame/single_object_pool.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// Hands out instances of templates by resource path and takes them back, one SingleObjectPool per
// path (an object "pool-" + path under this manager's persistent object, made on first use).
// A returned object's handle is reissued: keep handles to pooled objects, never raw pointers, and
// a component should not keep a Ref to its own object's parts across uses (its handle changes).
class ObjectPool : public MonoSingletion<ObjectPool> {
public:
    // At world position pos, attached under parent.
    GameObject* GetObj(Transform* parent, const glm::vec3& pos, std::string_view path);
    // At world position pos, attached to nothing.
    GameObject* GetObj(std::string_view path, const glm::vec3& pos);
    // At local position pos under parent.
    GameObject* GetObjLocal(Transform* parent, const glm::vec3& pos, std::string_view path);

    // Deactivates obj and stores it in the pool its name names (made if there is none yet).
    void RecycleObj(GameObject* obj);
    // Returns obj as a whole through its recycle root; nothing happens when it has none.
    void RecycleCleanStatusAsGoRoot(GameObject* obj);
    // Returns the composite obj belongs to through the nearest recycle root at or above it, or obj
    // alone when none is.
    void RecycleComposite(GameObject& obj);
    // Builds instances of path ahead of use (at most maxBuilds) until its pool holds count in all,
    // stored and handed out; see SingleObjectPool::Prewarm. Returns how many it built.
    size_t Prewarm(std::string_view path, size_t count, size_t maxBuilds = SIZE_MAX);
    // Destroys every stored instance of every pool.
    void Clear();
    // Takes back, as a normal return would (through the recycle root when there is one), every
    // instance handed out that still lives in the loaded scene; those under a surviving object
    // stay. Outermost first, so a composite goes back whole with what it holds. Run before the
    // scene's objects are torn down, while the clean-up code still finds the scene.
    void TakeBackSceneInstances();

    // The pool of path, or null before its first use.
    SingleObjectPool* FindPool(std::string_view path) const;
    // How many instances each pool holds ready, by path.
    std::map<std::string, size_t, std::less<>> StoredCounts() const;
    // The most instances each pool has held at once (stored and handed out), by path.
    std::map<std::string, size_t, std::less<>> PeakInstanceCounts() const;

private:
    struct Returning {
        ObjectRef object;
        int depth = 0;
    };

    void AwakeInit() override;
    SingleObjectPool& PoolFor(std::string_view path);
    void TakeBack(GameObject& obj);

    std::map<std::string, Ref<SingleObjectPool>, std::less<>> pools;
    // Kept between scene loads so that taking back allocates only at a new high water.
    std::vector<ObjectRef> inUse_;
    std::vector<Returning> returning_;
};

}  // namespace qv
