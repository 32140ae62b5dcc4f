#pragma once
#include <span>
#include <string>
#include <string_view>

namespace qv {

// Where the mixed sound goes: a sound card, a file, or nowhere. Every backend gets the same
// buffers from the software mixer, so they all play the same thing.
class AudioDevice {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    virtual ~AudioDevice() = default;
    // Interleaved stereo frames (left, right), already limited to [-1, 1].
    virtual void Submit(std::span<const float> frames) = 0;
    virtual std::string_view name() const = 0;
    // Whether what is submitted reaches anyone: a run nobody hears need not compose its sound.
    virtual bool heard() const { return true; }
    // The end of the run: what was played is kept, or false with the reason (a file that could
    // not be written). Nothing is submitted after it.
    virtual bool Finish(std::string& error) {
        (void)error;
        return true;
    }
};

}  // namespace qv
