#pragma once
#include <map>
#include <string>
#include <vector>

namespace qv {

// Finds the figures of a long run that keep growing. Each figure is sampled at regular moments;
// the samples are split in thirds (the first is the warm-up: pools fill, the sky's busiest
// moments arrive) and a figure keeps growing when the last third's highest sample is above the
// middle third's highest by more than the margin: max(absolute, relative x middle highest). A
// figure that levels off, however high, passes; one that appears only in the last third counts
// from 0.
class GrowthCheck {
public:
    GrowthCheck(double absoluteMargin, double relativeMargin)
        : absoluteMargin_(absoluteMargin), relativeMargin_(relativeMargin) {}

    // One sample of every figure at a moment; a figure missing from a moment reads 0 there.
    void Sample(const std::map<std::string, double, std::less<>>& figures);

    struct Growth {
        std::string name;
        double middleMax = 0;
        double lastMax = 0;
    };
    // The figures that keep growing; none before there are three samples.
    std::vector<Growth> Growing() const;

private:
    double absoluteMargin_;
    double relativeMargin_;
    size_t samples_ = 0;
    std::map<std::string, std::vector<double>, std::less<>> series_;
};

}  // namespace qv
