#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace qv {

// A sound held in memory: mono float samples in [-1, 1] at the mixer's rate.
struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::string name;
    std::vector<float> samples;
    // A silence holds no samples, only its length: it stands in for a clip nobody would hear.
    size_t silentFrames = 0;

    static size_t FramesIn(double seconds) { return size_t(std::max(seconds, 0.0) * kSampleRate); }
    size_t frames() const { return samples.empty() ? silentFrames : samples.size(); }
    double length() const { return double(frames()) / kSampleRate; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace qv
