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
double Median(std::vector<double> samples) {
    const auto middle = samples.begin() + std::ptrdiff_t(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}
}  // namespace

std::vector<GrowthCheck::Growth> GrowthCheck::Growing() const {
    std::vector<Growth> growing;
    if (samples_ < 3) return growing;
    const auto third = std::ptrdiff_t(samples_ / 3);
    const auto lastStart = std::ptrdiff_t(samples_) - third;
    for (const auto& [name, series] : series_) {
        const double middle = Median({series.begin() + third, series.begin() + lastStart});
        const double last = Median({series.begin() + lastStart, series.end()});
        const double margin = std::max(absoluteMargin_, relativeMargin_ * middle);
        if (last > middle + margin) growing.push_back({name, middle, last});
    }
    return growing;
}

}  // namespace qv
