#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/frame/pcg32.hpp"

namespace qv {

// The program's everyday random source: one generator shared by the whole game, seeded from the
// run's seed on first use so that a run repeats exactly with the same --seed.
class RndUtil {
public:
    // Replaces the shared generator with one seeded by seed.
    explicit RndUtil(int seed);

    static int Rnd(int range);  // [0, range); 0 when range <= 0
    static float Rnd();         // [0, 1)
    static int Range(int low, int high);  // [low, high), the upper bound never reached; low when empty
    static float RangeF(float low, float high);
    static bool Rate100(float percent);
    static bool Rate(float limit);
    static bool Rate(float limit, float ceiling);
    static bool EqualZero(float x);
    static bool FloatEqual(float a, float b);
    // The value jittered by a factor drawn from [0.8, 1.2).
    static float Raw(int i);
    static float RawF(float f);
    // A point on the circle of radius r.
    static glm::vec2 RndOnCircle(float r);
    // A uniform point inside the unit disc, and inside the unit ball.
    static glm::vec2 InsideUnitCircle();
    static glm::vec3 InsideUnitSphere();

private:
    static Pcg32& Generator();
};

}  // namespace qv
