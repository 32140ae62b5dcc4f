/*
 * Draws the game's random numbers, chances and points from one shared Pcg32. The integer and float
 * forms of Rnd take from it directly and the other draws build on those two, so an added, dropped
 * or reordered draw shifts every later result for a given seed.
 */
#include "game/frame/rnd_util.hpp"

#include <cmath>

#include "engine/core/random_seed.hpp"
#include "game/frame/constant.hpp"

namespace qv {

Pcg32& RndUtil::Generator() {
    // Built on the first call, so SeedFor is not asked during static initialisation.
    static Pcg32 generator(SeedFor("RndUtil"));
    return generator;
}

RndUtil::RndUtil(int seed) { Generator().Seed(uint64_t(uint32_t(seed))); }

int RndUtil::Rnd(int range) { return range <= 0 ? 0 : int(Generator().Below(uint32_t(range))); }
float RndUtil::Rnd() { return Generator().NextFloat(); }
int RndUtil::Range(int low, int high) { return low + Rnd(high - low); }
float RndUtil::RangeF(float low, float high) { return (high - low) * Rnd() + low; }
// The draw is whole, 0 to 99, so a fraction rounds up: 0.5 passes only on 0, one time in 100.
bool RndUtil::Rate100(float percent) { return float(Rnd(100)) < percent; }
bool RndUtil::Rate(float limit) { return Rnd() < limit; }
bool RndUtil::Rate(float limit, float ceiling) {
    const float clamped = limit < 0 ? 0 : (limit > ceiling ? ceiling : limit);
    return Rnd() < clamped;
}
bool RndUtil::EqualZero(float x) { return std::fabs(x) < Constant::SMALL2; }
bool RndUtil::FloatEqual(float a, float b) { return EqualZero(a - b); }
float RndUtil::Raw(int i) { return RangeF(0.8f, 1.2f) * float(i); }
float RndUtil::RawF(float f) { return RangeF(0.8f, 1.2f) * f; }

glm::vec2 RndUtil::RndOnCircle(float r) {
    const float x = RangeF(-r, r);
    const float y = std::sqrt(std::fmax(0.0f, r * r - x * x));
    return {x, Rate100(50) ? -y : y};
}

// Braces: the draws are taken in the order written, so a seed gives the same point whatever the
// compiler's order of arguments.
glm::vec2 RndUtil::InsideUnitCircle() {
    for (;;) {
        // Points of the square outside the disc are redrawn, so the number of draws varies.
        const glm::vec2 p{RangeF(-1, 1), RangeF(-1, 1)};
        if (p.x * p.x + p.y * p.y <= 1) return p;
    }
}

glm::vec3 RndUtil::InsideUnitSphere() {
    for (;;) {
        const glm::vec3 p{RangeF(-1, 1), RangeF(-1, 1), RangeF(-1, 1)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
    }
}

}  // namespace qv
