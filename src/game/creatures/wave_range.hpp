#pragma once

namespace qv {

// A spreading wave whose reach its maker sets: a pylon sizes its big wave by its light.
class IWaveRange {
public:
    virtual ~IWaveRange() = default;
    virtual void SetRange(int max) = 0;
};

}  // namespace qv
