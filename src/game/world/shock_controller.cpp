/*
 * Runs one endless coroutine that waits dark, sinks with both particle systems playing, rests dark
 * at the bottom and only then jumps back to the local origin.
 */
#include "game/world/shock_controller.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/render/particle_system.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

void ShockController::OnEnable() {
    // Ends the loop of an earlier enabling, or two loops would move the same transform.
    sequence_.Stop();
    transform().SetLocalPosition(glm::vec3(0));
    Particles(false);
    sequence_ = StartRoutine(Wandering());
}

void ShockController::Particles(bool on) {
    for (ParticleSystem* p : {_Particle, _Particle2}) {
        if (!p) continue;
        if (on) p->Play();
        else p->Stop();
    }
}

Routine ShockController::Wandering() {
    for (;;) {
        co_await WaitSeconds(RndUtil::RangeF(10, 120));
        Particles(true);
        const double start = Time::Get().time;
        for (;;) {
            // The share of the sink done: 10 s in it is 0.25, so z is -1750. The cap at 1 makes
            // the last step land on -7000 exactly and ends the loop.
            const float f = float(std::min((Time::Get().time - start) / sinkTime, 1.0));
            transform().SetLocalPosition({0, 0, -sink * f});
            if (f >= 1) break;
            co_await NextFrame();
        }
        Particles(false);
        co_await WaitSeconds(RndUtil::RangeF(100, 200));
        transform().SetLocalPosition(glm::vec3(0));
    }
}

}  // namespace qv
