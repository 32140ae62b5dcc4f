#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class ParticleSystem;

// The lifetime blessings shown as four emitters: the count's digits in base `step`, lowest first
// (green, yellow, blue, red), each the emitter's particle ceiling.
class BlessPartiControl : public Component {
public:
    Ref<ParticleSystem> grean, yellow, blue, red;
    int step = 10;
    int greanNum = 0, yelloNum = 0, blueNum = 0, redNum = 0;

    void Refresh();
    void OnEnable() override { Refresh(); }
};

}  // namespace qv
