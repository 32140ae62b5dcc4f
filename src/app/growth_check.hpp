#pragma once
#include <map>
#include <string>
#include <vector>

namespace qv {

// Finds the figures of a long run that keep growing. Each figure is sampled at regular moments;
// the samples are split in thirds (the first is the warm-up: pools fill, the sky's busiest
// moments arrive) and a figure keeps growing when the last third's median is above the middle
// third's median by more than the margin: the largest of the absolute margin, the relative one
// times the middle median, and 1.5 times the middle third's interquartile range (Tukey's fence),
// and it is still rising within the last third: the median of the last third's first half is
// above the middle third's, and the second half's above the first half's, each by more than half
// the absolute margin (a sample's own noise). So a figure that steps once to a new peak (a pool
// meeting a round busier than any before) and stays there passes wherever the step falls, while
// a leak, which lifts every stretch above the one before it, fails. With a last third of one
// sample there are no halves to compare and the rise alone decides.
// Medians, not highest values: a figure that swings with the moment (a round just begun or far
// along) may peak anywhere, while a leak lifts the whole third; and a rise within the figure's
// own spread is not told from its swings. A figure that levels off, however high, passes; one
// that appears only late counts from 0 before.
class GrowthCheck {
public:
    GrowthCheck(double absoluteMargin, double relativeMargin)
        : absoluteMargin_(absoluteMargin), relativeMargin_(relativeMargin) {}

    // One sample of every figure at a moment; a figure missing from a moment reads 0 there.
    void Sample(const std::map<std::string, double, std::less<>>& figures);

    struct Growth {
        std::string name;
        double middleMedian = 0;
        double lastMedian = 0;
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
