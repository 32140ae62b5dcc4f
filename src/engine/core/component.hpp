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
    // The hooks a class may leave as they are here, empty. The empty versions mark themselves when
    // they run, and the engine then leaves the component out of those calls: most components have
    // no use for most hooks, and thousands of them are live.
    enum Hook : uint8_t {
        kFixedUpdate = 1 << 0,
        kUpdate = 1 << 1,
        kLateUpdate = 1 << 2,
        kTriggerEnter = 1 << 3,
        kTriggerStay = 1 << 4,
        kTriggerExit = 1 << 5,
        kCollisionEnter = 1 << 6,
    };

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
    virtual void FixedUpdate() { emptyHooks_ |= kFixedUpdate; }
    virtual void Update() { emptyHooks_ |= kUpdate; }
    virtual void LateUpdate() { emptyHooks_ |= kLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) { emptyHooks_ |= kTriggerEnter; }
    virtual void OnTriggerStay(Collider& /*other*/) { emptyHooks_ |= kTriggerStay; }
    virtual void OnTriggerExit(Collider& /*other*/) { emptyHooks_ |= kTriggerExit; }
    virtual void OnCollisionEnter(const Collision& /*collision*/) { emptyHooks_ |= kCollisionEnter; }

    // The hook is known to be the empty one for this component (it ran once): calling it again
    // would do nothing.
    bool HookIsEmpty(Hook hook) const { return (emptyHooks_ & hook) != 0; }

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
    uint8_t emptyHooks_ = 0;  // Hook bits
    // Places in the engine's lists of enabled components that take the fixed step, the frame and
    // the late frame calls (-1: not there).
    int phaseIndex_[3] = {-1, -1, -1};
};

}  // namespace qv

#include "engine/core/game_object.hpp"

namespace qv {
inline Transform& Component::transform() const { return owner_->transform(); }
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace qv
