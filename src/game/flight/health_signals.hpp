#pragma once
#include "game/frame/callback_list.hpp"

namespace qv {

// What the bird's health and energy tell the rest of the game: the round score drops its heat
// and multiplier on a hit, the sound plays the hit and death cues, the in-play display shows the
// not-enough-energy notice, and the current run counts its revives. Each listens here.
struct HealthSignals {
    static inline CallbackList<> injured;
    static inline CallbackList<> died;
    static inline CallbackList<> revived;
    static inline CallbackList<> noEnegy;
};

}  // namespace qv
