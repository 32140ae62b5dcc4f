#pragma once
#include <cstdint>

#include "engine/audio/audio_device.hpp"

namespace qv {

// Takes the mixed sound and drops it: headless runs and machines without a sound device.
class NullAudioDevice : public AudioDevice {
public:
    void Submit(std::span<const float> frames) override { framesTaken_ += frames.size() / kChannels; }
    std::string_view name() const override { return "none"; }
    bool heard() const override { return false; }
    uint64_t framesTaken() const { return framesTaken_; }

private:
    uint64_t framesTaken_ = 0;
};

}  // namespace qv
