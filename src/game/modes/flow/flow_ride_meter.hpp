#pragma once
#include <cstdint>

#include "engine/core/component.hpp"

namespace qv {

// Counts, from its start, the frames the bird flies and those it spends inside a flow zone.
class FlowRideMeter : public Component {
public:
    uint64_t frames = 0;
    uint64_t framesInside = 0;

    void OnEnable() override { frames = framesInside = 0; }
    void Update() override;
    // The share of the frames spent inside a flow, 0 before any.
    double InsideShare() const { return frames ? double(framesInside) / double(frames) : 0.0; }
};

}  // namespace qv
