#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace qv {

// Lays sounds on a timeline of fixed length to make a clip: notes into a tune, claps into a
// thunder roll.
class ClipBuilder {
public:
    explicit ClipBuilder(double seconds);

    // Mixes `sound` in from `at` seconds; what runs past the end wraps to the start when `wrap`
    // (so a looping clip keeps its tails), and is cut otherwise.
    void Add(double at, std::span<const float> sound, float gain = 1, bool wrap = false);
    std::vector<float>& samples() { return samples_; }

    // Scaled so the loudest sample is `peak`; a silent clip stays silent.
    AudioClip Build(std::string name, float peak = 0.9f) &&;

private:
    std::vector<float> samples_;
};

}  // namespace qv
