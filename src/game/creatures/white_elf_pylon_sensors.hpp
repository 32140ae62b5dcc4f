#pragma once
#include "engine/core/routine.hpp"
#include "game/creatures/white_elf_spirit_controller.hpp"

namespace qv {

// The white spirit's sensors that meet pylons and wisps.

// A dim pylon nearby draws the spirit for 5 s; then it goes back to the bird, or, when its time
// to leave has come meanwhile, heads north 5 s later.
class PylonDetector : public WhiteElfSensor {
public:
    static constexpr double visitTime = 5;

    void OnDestroy() override { job_.Stop(); }
    void OnTriggerEnter(Collider& other) override;

private:
    RoutineHandle job_;
};

// Reaching a pylon other than the one that released it, the spirit gives it one light and is gone.
class ColliDestory4WhiteElf2Pylon : public WhiteElfSensor {
public:
    void OnTriggerEnter(Collider& other) override;
};

// A wisp that can burst, or a dim pylon that is not its own, dissolves the spirit in a damage fog.
class ColliDestroy4White : public WhiteElfSensor {
public:
    // Wisps burst by a white spirit since the program started, for the state dump.
    static inline int wispsBurst = 0;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace qv
