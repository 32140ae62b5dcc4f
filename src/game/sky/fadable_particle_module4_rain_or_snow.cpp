/*
 * Drives a shower by two levers: the emission rate, which switches at once, and the particle
 * ceiling, which follows the fade clock. Awake starts both at zero, the fade steps set the rate,
 * and PerFrame moves the ceiling.
 */
#include "game/sky/fadable_particle_module4_rain_or_snow.hpp"

#include <glm/common.hpp>

#include "engine/core/game_object.hpp"
#include "engine/render/particle_system.hpp"

namespace qv {

void FadableParticleModule4RainOrSnow::Awake() {
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        particleSyss.emplace_back(p);
        EmissionRateOverTime = int(p->emissionRate);
        // The ceiling it is given never passes MaxSize; the drops fill it once the weather turns.
        p->Reserve(size_t(MaxSize));
    }
    // The original rate must be read before this line: once zeroed, it could not be restored by
    // FadeInStep.
    SetEmission(0);
    ApplyRatio(0);
}

void FadableParticleModule4RainOrSnow::SetEmission(float rate) {
    for (const Ref<ParticleSystem>& p : particleSyss) {
        if (ParticleSystem* system = p.Get()) system->emissionRate = rate;
    }
}

void FadableParticleModule4RainOrSnow::ApplyRatio(float ratio) {
    // At 2.5 of 10 seconds the ratio is 0.25 and the ceiling 125 of 500. The clamp absorbs a clock
    // that has run slightly past either end.
    const int ceiling = int(float(MaxSize) * glm::clamp(ratio, 0.0f, 1.0f));
    for (const Ref<ParticleSystem>& p : particleSyss) {
        if (ParticleSystem* system = p.Get()) system->maxParticles = ceiling;
    }
}

void FadableParticleModule4RainOrSnow::FadeInStep(bool /*initDo*/) { SetEmission(float(EmissionRateOverTime)); }

void FadableParticleModule4RainOrSnow::FadeOutStep(bool /*initDo*/) { SetEmission(0); }

void FadableParticleModule4RainOrSnow::PerFrame(float dt) {
    // With both times equal the ratio carries on without a jump when show flips halfway.
    if (RunFadeClock(dt, fadeInTime)) ApplyRatio(changeDegradeWithTime / (show ? fadeInTime : fadeOutTime));
}

}  // namespace qv
