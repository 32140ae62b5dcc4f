#pragma once
#include <array>
#include <cstdint>

namespace qv {

// The distribution of per-frame costs, kept in fixed microsecond bins so that recording a frame
// never allocates (a run may last hours).
class FrameCostHistogram {
public:
    static constexpr int kBins = 100000;  // 1 µs each: up to 100 ms, longer frames go in the last

    void Add(double seconds);
    uint64_t count() const { return count_; }
    // The cost below which the given fraction of frames fell, in milliseconds.
    double PercentileMs(double fraction) const;
    double MaxMs() const { return maxSeconds_ * 1000.0; }

private:
    std::array<uint32_t, kBins> bins_{};
    uint64_t count_ = 0;
    double maxSeconds_ = 0;
};

}  // namespace qv
