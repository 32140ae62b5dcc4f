#pragma once
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace qv {

class ParticleSystem;

// A wandering shock light: now and then it lights up and sinks 7000 units over 40 s, healing the
// bird and lighting pylons it passes (tag "Shock"), then rests dark for 100 to 200 s.
class ShockController : public Component {
public:
    static constexpr float sink = 7000;  // the galaxy's far distance less 1000
    static constexpr double sinkTime = 40;

    ParticleSystem* _Particle = nullptr;
    ParticleSystem* _Particle2 = nullptr;

    void OnEnable() override;

private:
    Routine Wandering();
    void Particles(bool on);
    RoutineHandle sequence_;
};

}  // namespace qv
