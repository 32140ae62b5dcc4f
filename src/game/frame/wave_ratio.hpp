#pragma once

namespace qv {

// What a spreading wave tells the things it passes: the share of the wave still to come, 1 as it
// starts and 0 at its full size. The waves implement it; the bird and the wisps read it.
class IWaveRatio {
public:
    virtual ~IWaveRatio() = default;
    virtual float GetRatio() const = 0;
};

}  // namespace qv
