#pragma once

#include "engine/core/handle.hpp"
#include "game/frame/count_down_lift_cycle.hpp"

namespace qv {

class TrailRenderer;
class ParticleSystem;
class MeshRenderer;
class Text;

// A flow tail's life: it starts somewhere in the last two thirds of its lifetime, fades its trail
// in over the first 40 % of its life and out over the last 40 %, and is returned as a root.
class FlowCountDown : public CountDownLiftCycle {
public:
    float fadeInMin = 0.6f;
    float fadeOutMax = 0.4f;
    float normalAlpha = 0.3f;

    void Init() override;
    void UpdateShowWithLeftRate(float leftRate) override;
    void Die() override { RootRecycleSelf(); }
    float DieRate() const { return RawLeftRate(); }

private:
    Ref<TrailRenderer> trail;
};

// A blood wisp's life: the first use runs for the template's lifetime, every later one for 20 s;
// the trail's particles glow with the time left. The wisp sets _TimeEndDo.
class GhostCountDown : public CountDownLiftCycle {
public:
    void Init() override;
    void UpdateShow() override;

private:
    Ref<ParticleSystem> trail;
};

// The older wisp life: its particles take the body's colour and fade out over the last fadeTime.
class GhostCountDownV0 : public CountDownLiftCycle {
public:
    float fadeTime = 5;

    void Init() override;
    void UpdateShow() override;

private:
    Ref<ParticleSystem> particles;
    Ref<MeshRenderer> body;
};

// A short-lived interface text that fades out over 2 s and is then destroyed (it is not pooled).
class UICountDown : public CountDownLiftCycle {
public:
    void Init() override;
    void UpdateShow() override;
    void Die() override;

private:
    Ref<Text> text;
};

}  // namespace qv
