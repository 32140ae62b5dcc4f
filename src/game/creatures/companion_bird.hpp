#pragma once

namespace qv {

// What the companions ask of the bird they follow. Its parts implement these, so the companions
// find them on the bird without knowing the flight code.

// The bird's speed in plain flight now (wind and traps included).
class INormalSpeed {
public:
    virtual ~INormalSpeed() = default;
    virtual float NormalSpeed() = 0;
};

// The bird's energy, which takes part points from the companions.
class IEnegyDots {
public:
    virtual ~IEnegyDots() = default;
    virtual void addDot(float add) = 0;
};

}  // namespace qv
