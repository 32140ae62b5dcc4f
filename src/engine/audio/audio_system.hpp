#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/soft_limiter.hpp"
#include "engine/core/engine_system.hpp"

namespace qv {

class AudioSource;
class Engine;

// Mixes every playing source into stereo once a frame, after the late frame calls, and hands
// the result, through the master bus's limiter, to the device. The frame's real time decides how much sound is made, so sources
// move on with the engine clock whatever the device is (the null device when none was set).
class AudioSystem : public EngineSystem {
public:
    // Sound beyond this in one frame (a stall) is skipped over rather than made.
    static constexpr double kMaxMixSeconds = 0.5;

    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    // The engine's audio system, added on first use.
    static AudioSystem& Of(Engine& engine);
    static AudioSystem& Current();

    AudioMixer& mixer() { return mixer_; }
    AudioDevice& device() { return *device_; }
    void SetDevice(std::unique_ptr<AudioDevice> device);

    void Register(AudioSource& source);
    void Unregister(AudioSource& source);

    void OnLateFrame() override;

private:
    void MixAndSubmit(int frames);

    Engine& engine_;
    AudioMixer mixer_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<AudioSource*> sources_;
    std::vector<float> buffer_;
    SoftLimiter limiter_;
    double pendingFrames_ = 0;  // the fraction of a frame left over from the last engine frame
};

}  // namespace qv
