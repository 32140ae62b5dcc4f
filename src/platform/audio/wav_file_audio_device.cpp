/*
 * Converts float samples to 16-bit PCM and appends them to a WAV file, patching the sizes in the
 * header after each successful append. The constructor opens the file and writes a header for zero
 * samples; Submit then adds data until a write fails or the format's size limit is reached. Both
 * cases set failed_, which stops further writing, but a write error also leaves its reason in
 * writeError_ for Finish to report.
 */
#include "platform/audio/wav_file_audio_device.hpp"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "engine/core/log.hpp"

namespace qv {

namespace {

// 12 bytes of RIFF preamble, 24 of format chunk and 8 of data chunk header.
constexpr uint32_t kHeaderBytes = 44;

void PutU16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
// WAV numbers are little-endian, lowest byte first: 44 is stored as 2C 00 00 00.
void PutU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

}  // namespace

WavFileAudioDevice::WavFileAudioDevice(std::string path) : path_(std::move(path)) {
    file_ = std::fopen(path_.c_str(), "wb");
    if (!file_) throw std::runtime_error("cannot write the sound to \"" + path_ + "\": " + std::strerror(errno));
    WriteHeader();
}

WavFileAudioDevice::~WavFileAudioDevice() {
    // Finish leaves file_ null, so the file is not closed twice. Without Finish, the header from
    // the last Submit stands and a close error goes unreported.
    if (file_) std::fclose(file_);
}

void WavFileAudioDevice::WriteHeader() {
    uint8_t h[kHeaderBytes];
    std::memcpy(h, "RIFF", 4);
    // The RIFF size leaves out its own 8 bytes of tag and length: 44 - 8 = 36, so 1000 data bytes
    // give 1036.
    PutU32(h + 4, 36 + dataBytes_);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    PutU32(h + 16, 16);  // size of the format chunk
    PutU16(h + 20, 1);   // PCM
    PutU16(h + 22, kChannels);
    PutU32(h + 24, kSampleRate);
    PutU32(h + 28, kSampleRate * kChannels * 2);  // bytes per second
    PutU16(h + 32, kChannels * 2);                // bytes per frame
    PutU16(h + 34, 16);                           // bits per sample
    std::memcpy(h + 36, "data", 4);
    PutU32(h + 40, dataBytes_);
    std::fseek(file_, 0, SEEK_SET);
    std::fwrite(h, 1, kHeaderBytes, file_);
    // Back to the end, or the next Submit would overwrite the samples that follow the header.
    std::fseek(file_, 0, SEEK_END);
}

void WavFileAudioDevice::Submit(std::span<const float> frames) {
    if (failed_ || !file_ || frames.empty()) return;
    // A RIFF file cannot hold more than 4 GiB (about 6.7 hours of this format): stop there.
    const uint64_t bytes = frames.size() * sizeof(int16_t);
    // bytes is 64 bits wide, so this sum cannot wrap the way dataBytes_ alone could. A buffer that
    // does not fit is dropped whole.
    if (dataBytes_ + bytes > std::numeric_limits<uint32_t>::max() - kHeaderBytes) {
        failed_ = true;
        Log::Warning("the sound file \"" + path_ + "\" is full; the rest of the run is not recorded");
        return;
    }
    pcm_.resize(frames.size());
    for (size_t i = 0; i < frames.size(); ++i)
        pcm_[i] = int16_t(std::lround(std::clamp(frames[i], -1.0f, 1.0f) * 32767.0f));
    static_assert(std::endian::native == std::endian::little, "WAV samples are little-endian");
    if (std::fwrite(pcm_.data(), sizeof(int16_t), pcm_.size(), file_) != pcm_.size()) {
        Fail(std::strerror(errno));
        return;
    }
    // Counted after the write succeeded, so the header does not claim samples from a failed one.
    dataBytes_ += uint32_t(bytes);
    WriteHeader();
    // Rewriting the header flushes the buffer, so a full disk shows here, not only at the close.
    if (std::ferror(file_)) Fail(std::strerror(errno));
}

void WavFileAudioDevice::Fail(const std::string& reason) {
    // Submit returns early from now on, so the warning below is not repeated for later buffers.
    failed_ = true;
    writeError_ = reason;
    Log::Warning("cannot write the sound to \"" + path_ + "\" any more: " + reason);
}

bool WavFileAudioDevice::Finish(std::string& error) {
    if (file_) {
        if (!failed_) WriteHeader();
        const bool flushed = std::fflush(file_) == 0 && !std::ferror(file_);
        // The first reason is kept: a later flush or close error is often just its consequence.
        if (!flushed && writeError_.empty()) writeError_ = std::strerror(errno);
        if (std::fclose(file_) != 0 && writeError_.empty()) writeError_ = std::strerror(errno);
        // A second Finish skips this block and gives the same answer again.
        file_ = nullptr;
        failed_ = true;
    }
    if (writeError_.empty()) return true;
    error = "cannot write the sound to \"" + path_ + "\": " + writeError_;
    return false;
}

}  // namespace qv
