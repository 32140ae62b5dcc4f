/*
 * Computes a note's level by following attack, decay and sustain while it is held, then scaling
 * the level reached at release linearly down to zero.
 */
#include "engine/audio/synth/envelope.hpp"

#include <algorithm>

namespace qv {

namespace {

float HeldLevel(const Adsr& e, double t) {
    // A zero attack or decay skips its branch, so neither divides by zero.
    if (t < e.attack) return float(t / e.attack);
    t -= e.attack;
    if (t < e.decay) return float(1 - (1 - e.sustain) * t / e.decay);
    return e.sustain;
}

}  // namespace

float Adsr::Level(double t, double held) const {
    if (t < 0) return 0;
    if (t < held) return HeldLevel(*this, t);
    const double r = t - held;
    if (r >= release) return 0;
    return HeldLevel(*this, held) * float(1 - r / release);
}

}  // namespace qv
