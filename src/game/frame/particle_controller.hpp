#pragma once
#include "engine/core/routine.hpp"
#include "game/frame/recycle_root.hpp"

namespace qv {

class ParticleSystem;

// A one-shot burst effect: plays its particles once and goes back to the pool when they are done.
class ParticleController : public RecursiveRecycleGoRoot {
public:
    void StartExplosion();
    void CleanSelf() override { recycleJob_.Stop(); }

private:
    ParticleSystem* particles_ = nullptr;
    RoutineHandle recycleJob_;
};

}  // namespace qv
