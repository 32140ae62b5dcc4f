/*
 * Keeps one series for each figure, all padded to the same length so that an index means the same
 * moment in each, and judges growth by comparing medians of stretches of them.
 */
#include "app/growth_check.hpp"

#include <algorithm>

namespace qv {

void GrowthCheck::Sample(const std::map<std::string, double, std::less<>>& figures) {
    for (const auto& [name, value] : figures) {
        std::vector<double>& series = series_[name];
        series.resize(samples_, 0.0);  // absent until now: 0
        series.push_back(value);
    }
    ++samples_;
    for (auto& [name, series] : series_) series.resize(samples_, 0.0);  // absent now: 0
}

namespace {
// The sample below which the fraction of them lies (nearest rank).
double Quantile(std::vector<double> samples, double fraction) {
    // Needs at least one sample, as size() - 1 would wrap on none. Five samples at 0.75 give 4 *
    // 0.75 + 0.5 = 3.5, cut to index 3, the fourth smallest.
    const auto at = samples.begin() + std::ptrdiff_t(double(samples.size() - 1) * fraction + 0.5);
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}
}  // namespace

std::vector<GrowthCheck::Growth> GrowthCheck::Growing() const {
    std::vector<Growth> growing;
    if (samples_ < 3) return growing;
    // The remainder goes to the middle stretch. With 11 samples third is 3, so the middle is
    // indices 3 to 7, the last is 8 to 10, and its halves hold one and two samples.
    const auto third = std::ptrdiff_t(samples_ / 3);
    const auto lastStart = std::ptrdiff_t(samples_) - third;
    // The last third's first half is the shorter one when the third is odd (one sample: none).
    const auto lastMiddle = lastStart + third / 2;
    const double stepNoise = absoluteMargin_ / 2;
    for (const auto& [name, series] : series_) {
        const std::vector<double> middleThird(series.begin() + third, series.begin() + lastStart);
        const double middle = Quantile(middleThird, 0.5);
        const double last = Quantile({series.begin() + lastStart, series.end()}, 0.5);
        // Tukey's fence: 1.5 interquartile ranges.
        const double spread = 1.5 * (Quantile(middleThird, 0.75) - Quantile(middleThird, 0.25));
        const double margin = std::max({absoluteMargin_, relativeMargin_ * middle, spread});
        if (last <= middle + margin) continue;
        const double lastFirstHalf =
            lastMiddle > lastStart ? Quantile({series.begin() + lastStart, series.begin() + lastMiddle}, 0.5) : last;
        const double lastSecondHalf = Quantile({series.begin() + lastMiddle, series.end()}, 0.5);
        const bool stillRising = lastFirstHalf > middle + stepNoise && lastSecondHalf > lastFirstHalf + stepNoise;
        // third is below 2 for 3 to 5 samples.
        if (third < 2 || stillRising) growing.push_back({name, middle, last});
    }
    return growing;
}

}  // namespace qv
