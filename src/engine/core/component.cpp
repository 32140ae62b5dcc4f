/*
 * Passes a component's enable changes and routines on to the engine of its owning object, which
 * does the actual work.
 */
#include "engine/core/component.hpp"

#include "engine/core/engine.hpp"

namespace qv {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    owner_->engine().OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return owner_->engine().scheduler().Start(std::move(routine), ObjectRef(owner_), true);
}

// Routines are looked up by object, so those started by its other components stop too.
void Component::StopAllRoutines() { owner_->engine().scheduler().StopOwnedBy(owner_->id(), true); }

Time& Time::Get() { return Engine::Current().time(); }

}  // namespace qv
