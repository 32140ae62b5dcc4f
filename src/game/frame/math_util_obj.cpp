/*
 * Every draw ends in the one generator behind Shared, including those of StaticRnd and of all
 * instances. Constructing an instance therefore restarts the sequence for the others too, and a
 * layout repeats only if the same draws follow in the same order.
 */
#include "game/frame/math_util_obj.hpp"

#include <cmath>

#include "engine/core/random_seed.hpp"
#include "game/frame/constant.hpp"
#include "game/frame/pcg32.hpp"

namespace qv {

namespace {
// Until the first instance is made, a run-seeded generator serves.
Pcg32& Shared() {
    static Pcg32 generator(SeedFor("MathUtilObj"));
    return generator;
}
}  // namespace

MathUtilObj::MathUtilObj(int seed) : seed(seed) { Shared().Seed(uint64_t(uint32_t(seed))); }

int MathUtilObj::SeedOf(std::string_view name) {
    // The arithmetic is unsigned and wraps at 32 bits, and the bytes are read as unsigned, so the
    // result does not depend on the platform's char.
    uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return int(hash);
}

int MathUtilObj::StaticRnd(int range) { return range <= 0 ? 0 : int(Shared().Below(uint32_t(range))); }
int MathUtilObj::Rnd(int range) const { return StaticRnd(range); }
// Empty or reversed bounds give low: Range(5, 5) asks for Rnd(0), which is 0 without a draw.
int MathUtilObj::Range(int low, int high) const { return low + Rnd(high - low); }
// The draw is a whole number from 0 to 99, so 30 passes for 0 to 29, and 0.5 passes for 0 alone,
// which is 1 in 100.
bool MathUtilObj::Rate100(float percent) const { return float(Rnd(100)) < percent; }
float MathUtilObj::RangeF(float low, float high) const { return (high - low) * RndF() + low; }
float MathUtilObj::RndF() const { return Shared().NextFloat(); }
double MathUtilObj::NextDouble() const { return Shared().NextDouble(); }
float MathUtilObj::Raw(float i) const { return RndF() * 0.6f - 0.3f + i; }
float MathUtilObj::RawF(float f) const { return (RndF() * 0.4f + 0.8f) * f; }

glm::vec2 MathUtilObj::RndInCircle() const {
    for (;;) {
        const double x = 2 * NextDouble() - 1;
        const double y = 2 * NextDouble() - 1;
        // Points in the square's corners are drawn again, as (0.9, 0.9) with 1.62, which keeps the
        // spread even but makes the number of draws vary.
        if (x * x + y * y <= 1) return {float(x), float(y)};
    }
}

glm::vec2 MathUtilObj::RndOnCircle() const {
    const glm::vec2 p = RndInCircle();
    const float length = std::sqrt(p.x * p.x + p.y * p.y);
    return length > 0.00001f ? p / length : glm::vec2(0.0f);
}

bool MathUtilObj::EqualZero(float x) { return std::fabs(x) < Constant::SMALL2; }
bool MathUtilObj::FloatEqual(float a, float b) { return EqualZero(a - b); }

}  // namespace qv
