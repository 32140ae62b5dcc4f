#pragma once
#include <cstdint>

namespace qv {

// PCG32 (O'Neill's XSH-RR variant) with our own mapping to ranges. Everything here is integer
// arithmetic with fixed widths, so one seed gives one sequence on every machine and standard
// library (std:: distributions are free to differ between libraries).
class Pcg32 {
public:
    explicit Pcg32(uint64_t seed = 0, uint64_t stream = 0x5851f42d4c957f2dULL) { Seed(seed, stream); }

    void Seed(uint64_t seed, uint64_t stream = 0x5851f42d4c957f2dULL) {
        state_ = 0;
        increment_ = (stream << 1u) | 1u;
        Next();
        state_ += seed;
        Next();
    }

    uint32_t Next() {
        const uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + increment_;
        const auto xorShifted = uint32_t(((old >> 18u) ^ old) >> 27u);
        const auto rotation = uint32_t(old >> 59u);
        return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
    }

    // Uniform in [0, bound) without modulo bias (Lemire's multiply-and-reject); 0 when bound is 0.
    uint32_t Below(uint32_t bound) {
        if (bound == 0) return 0;
        uint64_t product = uint64_t(Next()) * bound;
        auto low = uint32_t(product);
        if (low < bound) {
            const uint32_t threshold = uint32_t(-bound) % bound;
            while (low < threshold) {
                product = uint64_t(Next()) * bound;
                low = uint32_t(product);
            }
        }
        return uint32_t(product >> 32u);
    }

    // Uniform in [0, 1): 24 random bits for a float, 53 for a double, so 1 is never reached.
    float NextFloat() { return float(Next() >> 8u) * (1.0f / 16777216.0f); }
    double NextDouble() {
        const uint64_t high = Next() >> 5u;  // 27 bits
        const uint64_t low = Next() >> 6u;   // 26 bits
        return double((high << 26u) | low) * (1.0 / 9007199254740992.0);
    }

private:
    uint64_t state_ = 0;
    uint64_t increment_ = 1;
};

}  // namespace qv
