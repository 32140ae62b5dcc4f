#pragma once
#include <span>
#include <utility>
#include <vector>

namespace qv {

// A weighted choice of set codes: each code is listed as many times as its weight, and a draw
// takes a uniform index into the list (from the sky's random source).
class WeightedCodes {
public:
    using Weight = std::pair<int, int>;  // code, weight
    using Weights = std::span<const Weight>;  // in listing order

    // Appends every code as many times as its weight.
    void Add(Weights weights);
    void Clear() { propList.clear(); }

    // A code drawn from the list. With forceDifferent, a code equal to lastProp is drawn again, up
    // to ten more times, after which it is taken anyway. The code becomes lastProp.
    int Select(bool forceDifferent);

    std::vector<int> propList;
    int lastProp = 0;

    static constexpr int redraws = 10;
};

}  // namespace qv
