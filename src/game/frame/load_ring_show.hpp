#pragma once

#include "engine/core/component.hpp"

namespace qv {

class Image;

// A ring that grows from nothing to ringMax times its size while its image fades out, over
// totalTime. A looping ring starts again; any other one switches off and goes back to the pool.
class LoadRingShow : public Component {
public:
    float rateTime = 0;  // elapsed
    float totalTime = 1;
    int ringMax = 5;
    bool loop = false;

    // Restarts as a one-shot ring of 1 s, half transparent. The arguments are kept for the
    // callers' sake and not used.
    void Init(int ringMaxHint, float totalTimeHint);
    // The completed fraction of the cycle.
    float GetRateTime() const { return rateTime / totalTime; }

    void Start() override;
    void Update() override;

private:
    // The image on this object, if any (looked up each time: a pooled ring's handles change).
    Image* image() const;
};

}  // namespace qv
