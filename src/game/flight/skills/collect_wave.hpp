#pragma once
#include <glm/vec4.hpp>

#include "engine/core/handle.hpp"
#include "game/creatures/wave_range.hpp"
#include "game/frame/recycle_root.hpp"
#include "game/frame/wave_ratio.hpp"

namespace qv {

class LineRenderer;

// A ring that spreads from where it is placed at 150 units a second to MaxSize, fading from
// initColor to endColor, and then goes back to the pool. What it passes reacts to its tag and,
// for the companions' relays, to its type.
class CollectWave : public RecursiveRecycleGoRoot, public IWaveRatio, public IWaveRange {
public:
    // 0 plain, 1 white-spirit wave, 2 stiffening wave, 3 hurting wave.
    int type = 0;
    glm::vec4 initColor{1};
    glm::vec4 endColor{1, 1, 1, 0};
    double startTime = 0;
    int MaxSize = 30;
    float SpreadTime = -1;  // -1: MaxSize / 150 when enabled
    ObjectRef stiffW;        // the stiff look

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    // A reused wave starts plain.
    void CleanSelf() override { type = 0; }

    void SetRange(int max) override;
    // The share of the wave still to come: 1 as it starts, 0 at its full size.
    float GetRatio() const override;
    bool IsStiff() const;
    void WithStiff(bool b);

private:
    // Found again at each use: the pool gives a returned wave a new handle.
    LineRenderer* line_ = nullptr;
};

// Grows and fades a wave's ring by the fraction f of its spread; shared by the spirits' waves.
void SpreadRing(Transform& t, LineRenderer* line, float f, float maxSize, const glm::vec4& from, const glm::vec4& to);

}  // namespace qv
