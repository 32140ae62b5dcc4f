#pragma once
#include <cstdint>

#include "game/frame/pcg32.hpp"

namespace qv {

// The random source of the sky's choices. Seeded once, at first use, from the local date and time,
// so the sky a player meets depends on when the game was started; a run given a seed reseeds it
// from that instead, so the sky repeats.
class MathUtil4DayWeather {
public:
    static int Rnd(int range);  // [0, range); 0 when range <= 0
    static bool Rate100(float rate) { return float(Rnd(100)) < rate; }
    static bool EqualZero(float num);

    static void Seed(uint64_t seed);
    // day of year + month + day of week (0 Sunday) + hour + minute / 3, of the local time now.
    static int DateTimeSeed();

private:
    static Pcg32& Generator();
};

}  // namespace qv
