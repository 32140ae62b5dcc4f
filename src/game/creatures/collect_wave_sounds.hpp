#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

class AudioSource;

// The collecting wave's sound. Waves often come in bursts: one within 0.1 s of the last plays at
// a tenth of the volume, so a burst does not pile up loud; the pitch varies a little each time.
class CollectWaveSoundController : public MonoSingletion<CollectWaveSoundController> {
public:
    static constexpr double burstWindow = 0.1;
    static constexpr float burstVolume = 0.1f;

    void Play(float volume);

private:
    AudioSource* Source();
    Ref<AudioSource> source_;
    double lastPlay_ = -1e9;
};

// On the gem-collecting ring: a chime, its pitch one of three, each time the ring spreads.
class CollectWave4GemSound : public Component {
public:
    void OnEnable() override;
};

}  // namespace qv
