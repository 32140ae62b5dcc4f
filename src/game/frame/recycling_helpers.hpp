#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/frame/cleanable.hpp"

namespace qv {

// Returns its own object to the pool on request.
class BaseRecyclable : public Component {
public:
    void Recycle();
};

// Returns its object to the pool once it is farther than RecycleItemDistance from the bird,
// measured over x and y.
class DistanceRecycleItem : public Component {
public:
    void Update() override;
};

// Returns the composite it tops once it is farther than Far from the bird over x and y, looking
// only every _inter-th frame.
class FarClean : public Component, public ICleanable {
public:
    int Far = 2000;
    int _inter = 10;

    void Update() override;
    void CleanSelf() override {}
};

// Keeps the object that owns this one (a wave's pylon, a spirit's owner) for one use.
class OwnerHolder : public Component, public ICleanable {
public:
    void SetOwner(GameObject* owner) { this->owner = owner; }
    // Names obj's owner, giving obj a record first when its template has none. Returns obj.
    static GameObject& SetOwnerOf(GameObject& obj, GameObject* owner);
    GameObject* GetOwner() const { return owner.Get(); }
    void CleanSelf() override { owner.Reset(); }

private:
    ObjectRef owner;
};

// The scene's "ObjectHolder", the parent of most spawned objects.
struct ObjectHolder {
    // Returns every recycle root among holder's direct children; other children stay.
    static void Clean(GameObject* holder);
};

// Follows the bird's world position.
class PlayerPos : public Component {
public:
    void Start() override;
    void Update() override;

private:
    ObjectRef player;
};

// Follows the world position of a target, when it has one.
class TargetPos : public Component {
public:
    void SetTarget(GameObject* obj) { target = obj; }
    void Update() override;

private:
    ObjectRef target;
};

}  // namespace qv
