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

std::vector<GrowthCheck::Growth> GrowthCheck::Growing() const {
    std::vector<Growth> growing;
    if (samples_ < 3) return growing;
    const size_t third = samples_ / 3;
    const size_t lastStart = samples_ - third;
    for (const auto& [name, series] : series_) {
        const double middleMax = *std::max_element(series.begin() + std::ptrdiff_t(third), series.begin() + std::ptrdiff_t(lastStart));
        const double lastMax = *std::max_element(series.begin() + std::ptrdiff_t(lastStart), series.end());
        const double margin = std::max(absoluteMargin_, relativeMargin_ * middleMax);
        if (lastMax > middleMax + margin) growing.push_back({name, middleMax, lastMax});
    }
    return growing;
}

}  // namespace qv
