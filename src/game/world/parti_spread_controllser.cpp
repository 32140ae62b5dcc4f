/*
 * Sets the emitter's radius back to 1 at each enabling, then grows it linearly every frame, by 30
 * / 2 = 15 units a second at the defaults.
 */
#include "game/world/parti_spread_controllser.hpp"

#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"

namespace qv {

void PartiSpreadControllser::OnEnable() {
    if (ParticleSystem* system = particleSystem.Get()) system->shapeRadius = 1;
}

void PartiSpreadControllser::Update() {
    ParticleSystem* system = particleSystem.Get();
    if (system && time > 0) system->shapeRadius += float(Time::Get().deltaTime) * size / time;
}

}  // namespace qv
