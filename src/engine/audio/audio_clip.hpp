#pragma once
#include <memory>
#include <string>
#include <vector>

namespace qv {

// A sound held in memory: mono float samples in [-1, 1] at the mixer's rate.
struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::string name;
    std::vector<float> samples;

    double length() const { return double(samples.size()) / kSampleRate; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace qv
