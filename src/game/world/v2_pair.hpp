#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

namespace qv {

// The integer coordinate of a spawn-grid cell: x the column (sideways), y the row (north).
struct V2Pair {
    int32_t x = 0;
    int32_t y = 0;
    // Written and read only by the riddle-cube layout; no part of equality or hashing.
    glm::vec2 pos4RiddleCube{0.0f};

    V2Pair() = default;
    V2Pair(int32_t x, int32_t y) : x(x), y(y) {}

    bool Equals(const V2Pair& other) const { return x == other.x && y == other.y; }
    friend bool operator==(const V2Pair& a, const V2Pair& b) { return a.Equals(b); }
    // x XOR (y << 2) in 32-bit signed arithmetic.
    int32_t GetHashCode() const { return int32_t(uint32_t(x) ^ (uint32_t(y) << 2)); }
    // "(3.0, -2.0)": each integer with one decimal place.
    std::string ToString() const;
};

}  // namespace qv

template <>
struct std::hash<qv::V2Pair> {
    size_t operator()(const qv::V2Pair& p) const noexcept { return size_t(uint32_t(p.GetHashCode())); }
};
