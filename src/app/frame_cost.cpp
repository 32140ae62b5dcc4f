#include "app/frame_cost.hpp"

#include <algorithm>
#include <cmath>

namespace qv {

void FrameCostHistogram::Add(double seconds) {
    const int bin = std::clamp(int(seconds * 1e6), 0, kBins - 1);
    ++bins_[size_t(bin)];
    ++count_;
    maxSeconds_ = std::max(maxSeconds_, seconds);
}

double FrameCostHistogram::PercentileMs(double fraction) const {
    if (count_ == 0) return 0;
    const uint64_t rank = std::max<uint64_t>(1, uint64_t(std::ceil(fraction * double(count_))));
    uint64_t seen = 0;
    for (int i = 0; i < kBins; ++i) {
        seen += bins_[size_t(i)];
        // The bin's upper edge, but never above the slowest frame actually seen.
        if (seen >= rank) return std::min((i + 1) / 1000.0, MaxMs());
    }
    return MaxMs();
}

}  // namespace qv
