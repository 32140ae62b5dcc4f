#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

// The stored instances of one resource path, inactive and attached under this pool's object,
// oldest first. Every instance it makes is named with the path: the name leads a returned object
// back to its pool.
class SingleObjectPool : public Component {
public:
    std::string prefabName;

    // Reuses the oldest stored instance or makes a new one; attaches it under parent (none: a
    // root), places it at pos (local or world), resets its local scale and rotation and only then
    // activates it, so its enable steps see it placed. A path with no template throws.
    GameObject* GetObj(Transform* parent, const glm::vec3& pos, bool local);
    // Stores obj (inactive, under this pool). Its handle is reissued, so whoever still holds the
    // old handle sees null. Storing an object that is stored already does nothing.
    void RecycleObj(GameObject& obj);
    // Returns obj as a use returns it: through its recycle root when it is one (what it holds goes
    // back to its own pools), else stored here as it is.
    void ReturnWhole(GameObject& obj);
    // Destroys the stored instances; instances in use are not touched.
    void Clear();
    // Builds instances ahead of use, at most maxBuilds of them, until the pool holds count in all
    // (stored and handed out). Each wakes where it is built and is stored at once, as a returned
    // one is. Returns how many it built.
    size_t Prewarm(size_t count, size_t maxBuilds = SIZE_MAX);

    // Appends the instances handed out and not returned since (nor destroyed).
    void AppendInUse(std::vector<ObjectRef>& out);

    size_t storedCount() const;
    // Stored and handed out, now and at the most since the pool was made.
    size_t instanceCount() const;
    size_t peakInstanceCount() const { return peakInstances_; }
    bool Stores(const GameObject& obj) const;

private:
    GameObject* TakeStored();
    GameObject* MakeNew();
    void NoteHandedOut(const GameObject& obj);
    size_t LiveInUse() const;

    mutable std::mutex lock_;  // guards objQueue only: callbacks run outside it
    // A queue in a vector: taking moves queueHead_ on, storing appends; the taken front is only
    // dropped when storing would otherwise grow the vector, so a warm pool never allocates.
    std::vector<ObjectRef> objQueue;
    size_t queueHead_ = 0;
    // The handles of the instances handed out; a returned or destroyed one reads null and its
    // entry is dropped when the vector is full, so it too grows only at a new high water.
    std::vector<ObjectRef> inUse_;
    // Entries of inUse_ not returned: the live ones, and any destroyed since the last count.
    size_t handedOut_ = 0;
    size_t peakInstances_ = 0;
};

}  // namespace qv
