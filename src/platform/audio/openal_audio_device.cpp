/*
 * Turns float samples into 16-bit blocks and streams them through a small ring of OpenAL buffers.
 * Open creates the device and context, and the constructor adds the source and buffers. Submit
 * fills block_ and hands each full one to QueueBlock, which takes played buffers back into idle_
 * before it uses one. Once the device is lost, sound is discarded and the caller carries on
 * unchanged.
 */
#include "platform/audio/openal_audio_device.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

#ifndef ALC_CONNECTED
#define ALC_CONNECTED 0x313  // ALC_EXT_disconnect
#endif

namespace qv {

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open(const char* deviceName, std::string& error) {
    ALCdevice* device = alcOpenDevice(deviceName);
    if (!device) {
        error = deviceName ? "cannot open the sound device \"" + std::string(deviceName) + "\""
                           : "no sound device can be opened";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // The context has to be current before the constructor makes its first al call.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        error = "the sound device refuses an OpenAL context";
        return nullptr;
    }
    // From here the object owns device and context, so the failure return below releases them
    // through the destructor.
    auto d = std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(device, context));
    // Picks up an error left by the constructor, which has no other way to report one.
    if (alGetError() != AL_NO_ERROR) {
        error = "the sound device has no room for a streaming source";
        return nullptr;
    }
    return d;
}

OpenAlAudioDevice::OpenAlAudioDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    const ALCchar* spec = alcGetString(device_, ALC_DEVICE_SPECIFIER);
    name_ = spec ? spec : "OpenAL";
    // Clears an older error, so that Open's check sees what the calls below raise.
    alGetError();
    alGenSources(1, &source_);
    alGenBuffers(kBlocks, buffers_.data());
    // The mix is already placed: play it as it is, not positioned in space.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source_, AL_POSITION, 0, 0, 0);
    alSourcef(source_, AL_ROLLOFF_FACTOR, 0);
    idle_.assign(buffers_.begin(), buffers_.end());
    // Submit uses this capacity as the block length: 1024 frames of two channels are 2048 samples.
    // clear() keeps the capacity, so the length holds from block to block.
    block_.reserve(size_t(kBlockFrames) * kChannels);
}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    alSourceStop(source_);
    // Detaches the queued buffers; OpenAL refuses to delete a buffer that a source still uses. The
    // context goes after the al objects, which need it current, and the device goes last.
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBlocks, buffers_.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

bool OpenAlAudioDevice::Connected() {
    if (lost_) return false;
    if (alcIsExtensionPresent(device_, "ALC_EXT_disconnect")) {
        // Preset to connected, so a query that writes nothing does not count as a loss.
        ALCint connected = 1;
        alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
        if (!connected) {
            // Latched: the warning appears once and later calls return before asking the device.
            lost_ = true;
            Log::Warning("the sound device \"" + name_ + "\" went away; the game goes on without sound");
        }
    }
    return !lost_;
}

void OpenAlAudioDevice::Submit(std::span<const float> frames) {
    for (float v : frames) {
        // Clamping keeps loud mixes from wrapping around in 16 bits. 0.5 becomes 16383.5 and
        // rounds to 16384; -1 becomes -32767.
        block_.push_back(int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));
        if (block_.size() == block_.capacity()) QueueBlock();
    }
}

void OpenAlAudioDevice::QueueBlock() {
    if (!Connected()) {
        // Emptied even though nothing plays, or block_ would grow past its block length.
        block_.clear();
        return;
    }
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    // Played buffers must leave the queue before they can be refilled, and a restart would play
    // them again if they stayed.
    while (processed-- > 0) {
        ALuint b = 0;
        alSourceUnqueueBuffers(source_, 1, &b);
        idle_.push_back(b);
    }
    if (idle_.empty()) {
        // The new block is the one given up; those already queued play on undisturbed.
        ++blocksDropped_;
    } else {
        const ALuint b = idle_.back();
        idle_.pop_back();
        alBufferData(b, AL_FORMAT_STEREO16, block_.data(), ALsizei(block_.size() * sizeof(int16_t)), kSampleRate);
        alSourceQueueBuffers(source_, 1, &b);
        ++blocksQueued_;
        // Start, or start again after running dry, once a little is queued.
        ALint state = 0, queued = 0;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
        // After running dry the played buffers have been unqueued above, so the first new block
        // counts as 1 and playback waits for the second.
        if (state != AL_PLAYING && queued >= 2) alSourcePlay(source_);
    }
    block_.clear();
}

}  // namespace qv
