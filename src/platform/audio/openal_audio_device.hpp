#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/audio_device.hpp"

namespace qv {

// Streams the mixer's buffers to the sound card through one OpenAL Soft source: blocks of 16-bit
// stereo are queued as they are made and recycled once played. Latency stays within the queue
// (five blocks, about 0.12 s, a few frames of slack at 30 fps); sound made while the queue is full
// is dropped rather than let the delay grow.
class OpenAlAudioDevice : public AudioDevice {
public:
    static constexpr int kBlockFrames = 1024;
    static constexpr int kBlocks = 5;

    // The named output, or the system's default for null. Null when it cannot be opened, with
    // `error` saying why.
    static std::unique_ptr<OpenAlAudioDevice> Open(const char* deviceName, std::string& error);
    ~OpenAlAudioDevice() override;
    OpenAlAudioDevice(const OpenAlAudioDevice&) = delete;
    OpenAlAudioDevice& operator=(const OpenAlAudioDevice&) = delete;

    void Submit(std::span<const float> frames) override;
    std::string_view name() const override { return name_; }
    // Blocks handed to OpenAL and blocks dropped because the queue was full.
    uint64_t blocksQueued() const { return blocksQueued_; }
    uint64_t blocksDropped() const { return blocksDropped_; }

private:
    OpenAlAudioDevice(ALCdevice* device, ALCcontext* context);
    void QueueBlock();
    bool Connected();

    ALCdevice* device_;
    ALCcontext* context_;
    std::string name_;
    ALuint source_ = 0;
    std::array<ALuint, kBlocks> buffers_{};
    std::vector<ALuint> idle_;
    std::vector<int16_t> block_;
    bool lost_ = false;
    uint64_t blocksQueued_ = 0;
    uint64_t blocksDropped_ = 0;
};

}  // namespace qv
