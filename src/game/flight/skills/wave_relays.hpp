#pragma once
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "game/frame/cleanable.hpp"

namespace qv {

// Relays carried by companions and other objects that turn a passing wave into more effects.

// A bird's wave passing sends out a companion's wave, and by its type a white spirit, the stiff
// look or a hurting cloud. The companions' own waves are not relayed again.
class CollectWaveModule : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

// A bird's plain wave passing sends out a small wave.
class WaveModule : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

// Every 50 to 69 s: a white spirit and a small wave where it is.
class WhiteGhostModule : public Component, public ICleanable {
public:
    double lastTimeCast = 0;
    RoutineHandle delayTask;

    void OnEnable() override { Schedule(); }
    void OnDisable() override { CleanSelf(); }
    void CleanSelf() override { delayTask.Stop(); }

private:
    void Schedule();
    void Cast();
};

}  // namespace qv
