#pragma once
#include "engine/core/component.hpp"

namespace qv {

// Marks a gem's root, by which holders and compositions find their gem.
class CoinController : public Component {};

// The gem's trigger, on a child of its root. Whatever may take a gem (the bird's touch, its
// waves, companions, guard spirits and the collecting ring of a gem taken before) takes it: the
// run counts it, the gem account is paid and saved, and a collecting ring spreads from it to take
// its neighbours.
class CoinDestroyController : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void collected();

    static bool TakesGems(const GameObject& other);
    // Told of every gem taken; the run's record registers it.
    static inline void (*onCollected)() = nullptr;
    // Gems guard spirits took since the program started, for the state dump.
    static inline int takenByGuards = 0;
};

}  // namespace qv
