#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "game/frame/singletons.hpp"
#include "game/sky/music_manager.hpp"
#include "game/sky/resume_ramp.hpp"

namespace qv {

class AudioSource;

// A looping ambience player that fades its volume toward a target, a full fade taking `delta`
// seconds. Idle until its first gradual start; from then on it plays, perhaps silently, until
// stopped. Fades run on real time, so they carry on while the time scale climbs back after a
// pause.
class AudioController : public Component {
public:
    static constexpr float VolumeFull = 1;
    static constexpr float VolumeZero = 0;
    static constexpr float ChangeDelta = 8;  // seconds for a whole gradual fade

    float FullSound = 1;
    Ref<AudioSource> audioSource;
    ClipSource clip;  // the loop, made when the player first starts
    float curfadeRate = 0;  // the volume now
    float targetFadeRate = 0;
    float delta = 1;
    bool started = false;

    void StartSoundGradually();
    virtual void StopSoundGradually();
    // Stops the source and forgets it was started, so a later gradual start plays it again.
    virtual void Stop();
    void Pause();
    // Back from a pause: from silence up to where it was heading, over `seconds`.
    void Resume(double seconds);

    void Update() override;

protected:
    void FadeTo(float target);
    // Starts the source the first time only.
    void Begin();

private:
    void SetVolume(float v);

    ResumeRamp resume_;
};

class RainSound : public AudioController {};
class WindSound : public AudioController {};
class HeavyWindSound : public AudioController {};

// Thunder claps now and then while the sky has thunder clouds: first after 5 s, then every 15 s,
// each a random 1 to 9 s later; on game time, so they wait out a pause.
class ThunderSound : public AudioController {
public:
    static constexpr double kFirst = 5, kPeriod = 15;

    std::vector<ClipSource> thunders;
    float Volume = 1;

    void StartSound();
    // Fades out and calls off every clap still to come.
    void StopSoundGradually() override;
    void Stop() override;

private:
    void Roll();
    void Clap();

    RoutineHandle thunderTask_;
    RoutineHandle clapTask_;
};

// The state of the sky the ambience follows. Until the weather system feeds it, it comes from
// the weather code alone.
struct AmbienceWeather {
    bool rain = false;
    bool wind = false;
    bool heavyWind = false;
    bool thunder = false;

    // 0 clear (a light wind), 1 rain (rain and wind), 2 snow (heavy wind).
    static AmbienceWeather FromWeatherCode(int code, bool thunderClouds = false);
    friend bool operator==(const AmbienceWeather&, const AmbienceWeather&) = default;
};

// The sky's ambience: rain, wind, heavy wind and thunder, faded in and out as the weather goes.
class AmbSoundManager : public MonoSingletion<AmbSoundManager> {
public:
    static constexpr double _GradualChangeVolumeTime = 0.5;

    // What the sky is doing now; the weather system points this at itself.
    static inline std::function<AmbienceWeather()> weatherSource;

    Ref<RainSound> rain;
    Ref<WindSound> wind;
    Ref<HeavyWindSound> heavyWind;
    Ref<ThunderSound> thunderSound;

    void Pause(bool pause);
    void Stop();
    // Starts and stops the players gradually for this sky.
    void Follow(const AmbienceWeather& sky);

    void Update() override;

protected:
    void AwakeInit() override;

private:
    std::vector<AudioController*> allAudioController() const;

    AmbienceWeather followed_;
    bool following_ = false;
};

}  // namespace qv
