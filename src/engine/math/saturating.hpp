#pragma once
#include <limits>

namespace qv {

// a + b, held at the int limits instead of wrapping: a lifetime counter that has reached the top
// stays there rather than turning negative.
constexpr int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace qv
