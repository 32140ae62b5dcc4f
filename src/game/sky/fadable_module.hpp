#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class ParticleSystem;

// A sky element that fades in when its set is wanted and fades out when it is not; ten seconds
// after it has faded out it switches its object off, so a hidden element costs nothing.
class FadableModule : public Component {
public:
    bool show = false;
    float lastTimeFromFadeOut = 0;
    float changeDegradeWithTime = 0;  // the fade clock of the kinds that fade over time

    // initDo asks for an instant change where the kind can make one.
    void FadeIn(bool initDo);
    virtual void FadeOut(bool initDo);

    void Update() override;

protected:
    virtual void FadeInStep(bool /*initDo*/) {}
    virtual void FadeOutStep(bool /*initDo*/) {}
    virtual void PerFrame(float /*dt*/) {}
    // Runs the fade clock by dt: up to `full` while shown, down to 0 while hidden. False when it
    // stood still.
    bool RunFadeClock(float dt, float full);
};

// Plays its particle systems while shown, stops them while hidden.
class FadableParticleModule : public FadableModule {
public:
    std::vector<Ref<ParticleSystem>> particleSyss;

    void Awake() override;

protected:
    void FadeInStep(bool initDo) override;
    void FadeOutStep(bool initDo) override;
};

}  // namespace qv
