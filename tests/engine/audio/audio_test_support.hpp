/*
 * Gives the audio tests a device that records, a tone to play and two measurements. A test plays a
 * SineClip through the mixer, CaptureDevice collects the result, and MeasuredHz or Peak reads one
 * channel of it.
 */
#pragma once
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_device.hpp"

namespace qv::test {

// Keeps everything the mixer hands over, for the tests to look at.
class CaptureDevice : public AudioDevice {
public:
    // Appends interleaved stereo, left sample first, and never empties itself; tests clear the
    // list between stretches.
    void Submit(std::span<const float> frames) override { samples.insert(samples.end(), frames.begin(), frames.end()); }
    std::string_view name() const override { return "capture"; }
    std::vector<float> Left() const {
        std::vector<float> l;
        for (size_t i = 0; i < samples.size(); i += 2) l.push_back(samples[i]);
        return l;
    }
    std::vector<float> samples;
};

// Mono. The default 441 Hz has a period of exactly 100 samples at 44100, so the crest falls on a
// sample and the peak equals the amplitude.
inline AudioClipPtr SineClip(double seconds, float hz = 441, float amplitude = 0.5f) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "sine";
    clip->samples.resize(size_t(seconds * AudioClip::kSampleRate));
    for (size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = amplitude * float(std::sin(2 * std::numbers::pi * hz * double(i) / AudioClip::kSampleRate));
    return clip;
}

// Upward zero crossings per second: the frequency of a plain tone.
inline double MeasuredHz(const std::vector<float>& s) {
    int crossings = 0;
    // Zero counts with the positive side, so a sample that is exactly 0 can't make one crossing
    // count twice.
    for (size_t i = 1; i < s.size(); ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
    return crossings * double(AudioClip::kSampleRate) / double(s.size());
}

// The end is cut to the list's size, so the default means up to the last sample; an empty range
// gives 0.
inline float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::abs(s[i]));
    return p;
}

}  // namespace qv::test
