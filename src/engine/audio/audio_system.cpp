/*
 * Turns elapsed real time into a count of sound frames, has the registered sources add that many
 * to a shared buffer, then limits the sum and submits it to the device. Sources are held as raw
 * pointers: a source unregisters before it dies, and the system clears the back pointers of those
 * that outlive it.
 */
#include "engine/audio/audio_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "engine/core/engine.hpp"

namespace qv {

namespace {
constexpr int kChunkFrames = 1024;
}

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine),
      device_(std::make_unique<NullAudioDevice>()),
      buffer_(size_t(kChunkFrames) * AudioDevice::kChannels),
      limiter_(AudioDevice::kSampleRate) {
    // Every pooled effect that plays on its own source (a gem's chime) may sound at once.
    sources_.reserve(512);
}

AudioSystem::~AudioSystem() {
    for (AudioSource* s : sources_) s->system_ = nullptr;
}

AudioSystem& AudioSystem::Of(Engine& engine) {
    if (auto* s = engine.GetSystem<AudioSystem>()) return *s;
    return engine.AddSystem<AudioSystem>(engine);
}

AudioSystem& AudioSystem::Current() { return Of(Engine::Current()); }

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    // A null device is swapped for the silent one, since device() and MixAndSubmit dereference it
    // unchecked.
    device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

void AudioSystem::Register(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::OnLateFrame() {
    pendingFrames_ += std::max(engine_.time().unscaledDeltaTime, 0.0) * AudioDevice::kSampleRate;
    // The fraction is carried over so that sound keeps pace with the clock: 1/64 s is 689.0625
    // frames, so 689 are mixed and 0.0625 waits.
    const double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    const int maxFrames = int(kMaxMixSeconds * AudioDevice::kSampleRate);
    const int skipped = whole > maxFrames ? int(whole) - maxFrames : 0;
    if (skipped > 0) {
        // The sources still move through the skipped part: of a 2 s stall's 88200 frames, 66150
        // are passed over and the last 22050 mixed.
        for (AudioSource* s : sources_) s->Mix(nullptr, skipped, mixer_);
    }
    for (int left = int(whole) - skipped; left > 0; left -= kChunkFrames) MixAndSubmit(std::min(left, kChunkFrames));
}

void AudioSystem::MixAndSubmit(int frames) {
    const size_t n = size_t(frames) * AudioDevice::kChannels;
    // Sources add to the buffer, so the previous chunk must be wiped first.
    std::fill_n(buffer_.begin(), n, 0.0f);
    // Sound nobody hears is not made: the sources only move on, and the device takes silence.
    const bool heard = device_->heard();
    for (AudioSource* s : sources_) s->Mix(heard ? buffer_.data() : nullptr, frames, mixer_);
    if (heard) limiter_.Process(std::span<float>(buffer_.data(), n));
    device_->Submit(std::span<const float>(buffer_.data(), n));
}

}  // namespace qv
