/*
 * Switches a sky element between shown and hidden, and keeps its object active long enough for the
 * fade to finish. FadeIn and FadeOut act only on a change of state; after that Update counts the
 * hidden time and hands each live frame to PerFrame, where a subclass can advance the shared fade
 * clock.
 */
#include "game/sky/fadable_module.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"
#include "game/frame/constant.hpp"

namespace qv {

void FadableModule::FadeIn(bool initDo) {
    if (show) return;
    // The step runs before activation, so a picture first woken here finds its clock already set
    // when its Awake applies it.
    FadeInStep(initDo);
    gameObject().SetActive(true);
    show = true;
}

void FadableModule::FadeOut(bool initDo) {
    if (!show) return;
    lastTimeFromFadeOut = 0;
    FadeOutStep(initDo);
    show = false;
}

void FadableModule::Update() {
    const auto dt = float(Time::Get().deltaTime);
    if (!show) {
        lastTimeFromFadeOut += dt;
        if (lastTimeFromFadeOut > Constant::FadableChangeTime) {
            lastTimeFromFadeOut = 0;
            gameObject().SetActive(false);
            return;
        }
    }
    PerFrame(dt);
}

bool FadableModule::RunFadeClock(float dt, float full) {
    // The clock may pass its end by part of a frame: at 9.99 of 10 a dt of 0.02 gives 10.01, and
    // then it stands still. Users of the clock clamp the ratio.
    if (show && changeDegradeWithTime < full) {
        changeDegradeWithTime += dt;
        return true;
    }
    if (!show && changeDegradeWithTime > 0) {
        changeDegradeWithTime -= dt;
        return true;
    }
    return false;
}

void FadableParticleModule::Awake() {
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) particleSyss.emplace_back(p);
}

void FadableParticleModule::FadeInStep(bool /*initDo*/) {
    for (const Ref<ParticleSystem>& p : particleSyss) {
        if (ParticleSystem* system = p.Get()) system->Play();
    }
}

void FadableParticleModule::FadeOutStep(bool /*initDo*/) {
    for (const Ref<ParticleSystem>& p : particleSyss) {
        if (ParticleSystem* system = p.Get()) system->Stop();
    }
}

}  // namespace qv
