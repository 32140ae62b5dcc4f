#pragma once
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace qv {

class WhiteElfSpiritController;

// The white spirit's sensors that meet pylons and wisps. Each finds its spirit on the root.

// A dim pylon nearby draws the spirit for 5 s; then it goes back to the bird, or, when its time
// to leave has come meanwhile, heads north 5 s later.
class PylonDetector : public Component {
public:
    static constexpr double visitTime = 5;

    void Awake() override;
    void OnDestroy() override { job_.Stop(); }
    void OnTriggerEnter(Collider& other) override;

private:
    WhiteElfSpiritController* spirit_ = nullptr;
    RoutineHandle job_;
};

// Reaching a pylon other than the one that released it, the spirit gives it one light and is gone.
class ColliDestory4WhiteElf2Pylon : public Component {
public:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    WhiteElfSpiritController* spirit_ = nullptr;
};

// A wisp that can burst, or a dim pylon that is not its own, dissolves the spirit in a damage fog.
class ColliDestroy4White : public Component {
public:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    WhiteElfSpiritController* spirit_ = nullptr;
};

}  // namespace qv
