/*
 * Keeps an object's activity and its components in step with the engine, and backs the handles
 * that refer to both. A new flag or parent reaches the engine only when the effective state, taken
 * over the whole parent chain, flips. Attaching stamps each component with an owner and a serial,
 * which handles check later.
 */
#include "engine/core/game_object.hpp"

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"

namespace qv {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

// Defined here because destroying the component list needs the complete Component type, which the
// header only forward-declares.
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    const bool now = activeInHierarchy();
    // Under an inactive parent both values are false, so only the flag changes and no callbacks
    // are triggered.
    if (was != now) engine_.OnActivityChanged(*this, now);
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy) {
    const bool now = activeInHierarchy();
    if (wasActiveInHierarchy != now) engine_.OnActivityChanged(*this, now);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Owner and serial are set before the engine hears of the component, since a Ref made from it
    // reads both.
    component->owner_ = this;
    component->serial_ = engine_.nextSerial_++;
    components_.push_back(std::move(component));
    engine_.OnComponentAttached(*components_.back());
}

bool GameObject::IsDetached(const Component& c) { return c.destroyed_; }

bool GameObject::OwnsComponent(uint64_t serial) const {
    for (const auto& c : components_) {
        // A component marked destroyed may still be listed, yet already counts as gone.
        if (c->serial_ == serial) return !c->destroyed_;
    }
    return false;
}

ObjectRef::ObjectRef(const GameObject* object) : id_(object ? object->id() : ObjectId{}) {}

GameObject* ObjectRef::Get() const {
    if (id_.IsNull()) return nullptr;
    Engine* e = Engine::CurrentOrNull();
    return e ? e->Resolve(id_) : nullptr;
}

namespace detail {
bool ObjectOwnsComponent(const GameObject* object, uint64_t serial) { return object->OwnsComponent(serial); }
uint64_t ComponentSerial(const Component* component) { return component->serial_; }
GameObject* ComponentOwner(const Component* component) { return component->owner_; }
}  // namespace detail

}  // namespace qv
