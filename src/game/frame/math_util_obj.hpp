#pragma once
#include <cstdint>
#include <string_view>

#include <glm/vec2.hpp>

namespace qv {

// The seeded random source of reproducible layouts (galaxies and their riddles). Every instance
// draws from one shared generator, and constructing any instance reseeds it: the same seed gives
// the same sequence on every run, machine and standard library.
class MathUtilObj {
public:
    explicit MathUtilObj(int seed);

    // A seed from a name that is the same everywhere (the hash of the standard library is not).
    static int SeedOf(std::string_view name);

    int Rnd(int range) const;  // [0, range); 0 when range <= 0
    int Range(int low, int high) const;  // [low, high)
    bool Rate100(float percent) const;
    float RangeF(float low, float high) const;
    float RndF() const;          // [0, 1)
    double NextDouble() const;   // [0, 1)
    float Raw(float i) const;    // i jittered by [-0.3, 0.3)
    float RawF(float f) const;   // f jittered by a factor in [0.8, 1.2)
    // Uniform in the unit disc.
    glm::vec2 RndInCircle() const;
    // On the unit circle; (0, 0) in the vanishing case of a draw at the centre.
    glm::vec2 RndOnCircle() const;

    static bool EqualZero(float x);
    static bool FloatEqual(float a, float b);
    static int StaticRnd(int range);

    int seed;
};

}  // namespace qv
