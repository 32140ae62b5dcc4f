#pragma once
#include <cstdint>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace qv {

class GameObject;
class Transform;
class Collider;
struct Collision;

// A piece of behaviour on a game object. The engine calls the hooks in this order: Awake when the
// object first becomes active, OnEnable/OnDisable as activity changes, Start before the first frame
// or physics step, then FixedUpdate, Update and LateUpdate, contact calls after each physics step,
// and OnDestroy when the object goes (destruction waits for the end of the frame).
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // A stepwise routine owned by this component's object: it ends when the object is
    // deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

private:
    friend class GameObject;
    friend class Engine;
    friend uint64_t detail::ComponentSerial(const Component*);
    friend GameObject* detail::ComponentOwner(const Component*);

    GameObject* owner_ = nullptr;
    uint64_t serial_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool callbacksEnabled_ = false;  // OnEnable was called and OnDisable not since
    bool destroyed_ = false;
    int liveIndex_ = -1;  // place in the engine's list of enabled components
};

}  // namespace qv

#include "engine/core/game_object.hpp"

namespace qv {
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace qv
