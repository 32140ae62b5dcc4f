#pragma once
#include <vector>

#include "game/sky/fadable_module.hpp"

namespace qv {

// Rain or snow: the emission follows the fade at once, and the number of drops alive grows and
// shrinks with the fade clock, so the shower thickens and thins over ten seconds.
class FadableParticleModule4RainOrSnow : public FadableModule {
public:
    std::vector<Ref<ParticleSystem>> particleSyss;
    float fadeInTime = 10;
    float fadeOutTime = 10;
    int MaxSize = 500;
    int EmissionRateOverTime = 0;  // read from the particle systems at creation
    bool rain = false;             // the rain, with its sound; else the snow

    void Awake() override;
    void ApplyRatio(float ratio);

protected:
    void FadeInStep(bool initDo) override;
    void FadeOutStep(bool initDo) override;
    void PerFrame(float dt) override;

private:
    void SetEmission(float rate);
};

}  // namespace qv
