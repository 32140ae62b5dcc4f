#pragma once

namespace qv {

// What a wisp asks of a pylon before it turns toward it: how much light it still has to lose.
// The pylon implements it.
class IPylonHealth {
public:
    virtual ~IPylonHealth() = default;
    virtual int Health() const = 0;
};

}  // namespace qv
