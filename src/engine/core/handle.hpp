#pragma once
#include <cstdint>

#include "engine/core/object_id.hpp"

namespace qv {

class GameObject;
class Component;

// A reference to a game object that cannot dangle: it reads as null once the object is destroyed,
// or once the object was returned to a pool and handed out again as something new.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const GameObject* object);  // NOLINT: a pointer converts to its handle on purpose

    GameObject* Get() const;
    GameObject* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.id_ == b.id_; }

private:
    ObjectId id_;
};

namespace detail {
bool ObjectOwnsComponent(const GameObject* object, uint64_t serial);
uint64_t ComponentSerial(const Component* component);
GameObject* ComponentOwner(const Component* component);
}  // namespace detail

// A reference to a component: null once the component or its object is gone (or recycled).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* component)  // NOLINT: implicit on purpose
    {
        if (component) {
            owner_ = ObjectRef(detail::ComponentOwner(component));
            serial_ = detail::ComponentSerial(component);
            ptr_ = component;
        }
    }

    T* Get() const {
        if (!ptr_) return nullptr;
        GameObject* object = owner_.Get();
        if (!object || !detail::ObjectOwnsComponent(object, serial_)) return nullptr;
        return ptr_;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a.owner_ == b.owner_ && a.serial_ == b.serial_; }

private:
    ObjectRef owner_;
    uint64_t serial_ = 0;
    T* ptr_ = nullptr;
};

}  // namespace qv
