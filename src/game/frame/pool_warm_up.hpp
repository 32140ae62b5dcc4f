#pragma once
#include <cstddef>
#include <span>
#include <string_view>

namespace qv {

class ObjectPool;

// How many instances of a template the pools hold ready before play.
struct PoolWarmCount {
    std::string_view path;
    size_t count = 0;
};

// Fills the pools to their warm counts a few instances at a time, so a loading screen stays
// responsive and play itself builds nothing until a round outgrows the warm set.
class PoolWarmUp {
public:
    explicit PoolWarmUp(std::span<const PoolWarmCount> counts = {}) : counts_(counts) {}

    // Builds at most budget instances; true once every pool holds its count.
    bool Step(ObjectPool& pool, size_t budget);
    bool done() const { return next_ == counts_.size(); }
    // The share of the warm set's pools already filled (1 when there is nothing to fill).
    float progress() const { return counts_.empty() ? 1.0f : float(next_) / float(counts_.size()); }

private:
    std::span<const PoolWarmCount> counts_;
    size_t next_ = 0;
};

}  // namespace qv
