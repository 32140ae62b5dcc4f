#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/audio_device.hpp"

namespace qv {

// Writes what the mixer plays to a 16-bit stereo PCM WAV file: a loopback that needs no sound
// card. The header is brought up to date after every buffer, so the file is whole even if the
// run ends abruptly.
class WavFileAudioDevice : public AudioDevice {
public:
    // Throws std::runtime_error naming the file when it cannot be created.
    explicit WavFileAudioDevice(std::string path);
    ~WavFileAudioDevice() override;
    WavFileAudioDevice(const WavFileAudioDevice&) = delete;
    WavFileAudioDevice& operator=(const WavFileAudioDevice&) = delete;

    void Submit(std::span<const float> frames) override;
    std::string_view name() const override { return path_; }
    // Brings the header up to date and closes the file, checking that every byte reached it.
    bool Finish(std::string& error) override;
    uint64_t framesWritten() const { return dataBytes_ / (kChannels * sizeof(int16_t)); }

private:
    void WriteHeader();
    void Fail(const std::string& reason);

    std::string path_;
    std::FILE* file_ = nullptr;
    uint32_t dataBytes_ = 0;
    bool failed_ = false;
    std::string writeError_;  // why a write failed, kept for Finish
    std::vector<int16_t> pcm_;
};

}  // namespace qv
