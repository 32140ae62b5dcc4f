/*
 * Fades ambience players toward target volumes and chooses which of them should sound.
 * AmbSoundManager::Update polls weatherSource and calls Follow when the answer differs from the
 * sky last followed; Follow sets the players' targets, and each player's own Update moves its
 * volume there. After a pause a resume ramp drives the volume until it ends or a new target
 * cancels it. Thunder schedules claps on top of its fade.
 */
#include "game/sky/ambient_sound_manager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

// ---- a fading player

void AudioController::SetVolume(float v) {
    // The rate is kept even without a source, so fades go on and Begin can apply it later.
    curfadeRate = std::clamp(v, VolumeZero, VolumeFull);
    if (AudioSource* source = audioSource.Get()) source->volume = curfadeRate;
}

void AudioController::FadeTo(float target) {
    targetFadeRate = target;
    // This is the time for the whole range from 0 to 1, so a fade from 0.5 to 0 takes 4 s.
    delta = ChangeDelta;
    // A running ramp has priority in Update and still aims at the old target, so it has to end
    // here.
    resume_.Cancel();
}

void AudioController::Begin() {
    // A repeated start must not restart the loop; FadeTo has already set the new target.
    if (started) return;
    started = true;
    if (AudioSource* source = audioSource.Get()) {
        // A clip already on the source is kept, so the loop is made at most once for it.
        if (clip && !source->clip) source->clip = clip();
        source->volume = curfadeRate;
        if (source->clip) source->Play();
    }
}

void AudioController::StartSoundGradually() {
    FadeTo(FullSound);
    Begin();
}

void AudioController::StopSoundGradually() { FadeTo(VolumeZero); }

void AudioController::Stop() {
    started = false;
    resume_.Cancel();
    if (AudioSource* source = audioSource.Get()) source->Stop();
}

void AudioController::Pause() {
    if (AudioSource* source = audioSource.Get()) source->Pause();
}

void AudioController::Resume(double seconds) {
    // Back to where it was heading, not to full: a rain that had faded out stays out.
    resume_.Start(gameObject().engine().time().unscaledTime, seconds, targetFadeRate);
    // Silence comes before UnPause so that the sound does not return at its old volume.
    SetVolume(0);
    if (AudioSource* source = audioSource.Get()) source->UnPause();
}

void AudioController::Update() {
    if (!started) return;
    const Time& time = gameObject().engine().time();
    if (resume_.running()) {
        SetVolume(resume_.At(time.unscaledTime));
        return;
    }
    if (std::abs(curfadeRate - targetFadeRate) <= 0.001f) return;
    // With delta at 8, a frame of 0.016 s moves the volume by 0.002; min and max keep the last
    // step from passing the target.
    const float step = float(time.unscaledDeltaTime) / delta;
    SetVolume(curfadeRate < targetFadeRate ? std::min(curfadeRate + step, targetFadeRate)
                                           : std::max(curfadeRate - step, targetFadeRate));
}

// ---- thunder

void ThunderSound::StartSound() {
    FadeTo(Volume);
    Begin();
    // Follow calls this again when another part of the sky changes while the thunder goes on; a
    // second chain of rolls must not start.
    if (thunderTask_) return;
    // The callback holds a Ref, so it does nothing if the component is gone when the time comes.
    thunderTask_ = gameObject().engine().scheduler().After(kFirst, [self = Ref<ThunderSound>(this)] {
        if (ThunderSound* t = self.Get()) t->Roll();
    }, TimeKind::Scaled, ObjectRef(&gameObject()));
}

void ThunderSound::StopSoundGradually() {
    FadeTo(VolumeZero);
    // Stopping the clap alone is not enough, because a pending roll would schedule another.
    thunderTask_.Stop();
    clapTask_.Stop();
}

void ThunderSound::Stop() {
    AudioController::Stop();
    thunderTask_.Stop();
    clapTask_.Stop();
}

void ThunderSound::Roll() {
    Scheduler& scheduler = gameObject().engine().scheduler();
    const Ref<ThunderSound> self(this);
    // The clap comes before the next roll, which is 15 s away, so one handle is enough for the
    // clap still waiting.
    clapTask_ = scheduler.After(double(RndUtil::Range(1, 10)), [self] {
        if (ThunderSound* t = self.Get()) t->Clap();
    }, TimeKind::Scaled, ObjectRef(&gameObject()));
    thunderTask_ = scheduler.After(kPeriod, [self] {
        if (ThunderSound* t = self.Get()) t->Roll();
    }, TimeKind::Scaled, ObjectRef(&gameObject()));
}

void ThunderSound::Clap() {
    AudioSource* source = audioSource.Get();
    // An empty list has to return before an index is drawn from it.
    if (!source || thunders.empty()) return;
    const ClipSource& clap = thunders[size_t(RndUtil::Range(0, int(thunders.size())))];
    if (clap) source->PlayOneShot(clap());
}

// ---- the weather's sound

AmbienceWeather AmbienceWeather::FromWeatherCode(int code, bool thunderClouds) {
    // Code 1 with thunder clouds gives rain, wind and thunder; code 2 with them gives heavy wind
    // alone.
    AmbienceWeather sky;
    sky.rain = code == 1;
    sky.wind = code != 2;
    sky.heavyWind = code == 2;
    sky.thunder = thunderClouds && code != 2;
    return sky;
}

void AmbSoundManager::AwakeInit() {
    rain = gameObject().GetComponentInChildren<RainSound>(true);
    wind = gameObject().GetComponentInChildren<WindSound>(true);
    heavyWind = gameObject().GetComponentInChildren<HeavyWindSound>(true);
    thunderSound = gameObject().GetComponentInChildren<ThunderSound>(true);
}

std::vector<AudioController*> AmbSoundManager::allAudioController() const {
    std::vector<AudioController*> all;
    for (AudioController* c : {static_cast<AudioController*>(rain.Get()), static_cast<AudioController*>(wind.Get()),
                               static_cast<AudioController*>(heavyWind.Get()),
                               static_cast<AudioController*>(thunderSound.Get())}) {
        if (c) all.push_back(c);
    }
    return all;
}

void AmbSoundManager::Pause(bool pause) {
    for (AudioController* c : allAudioController()) {
        if (pause) c->Pause();
        else c->Resume(_GradualChangeVolumeTime);
    }
}

void AmbSoundManager::Stop() {
    for (AudioController* c : allAudioController()) c->Stop();
}

void AmbSoundManager::Follow(const AmbienceWeather& sky) {
    const auto set = [](AudioController* player, bool on) {
        if (!player) return;
        if (on) player->StartSoundGradually();
        else if (player->started) player->StopSoundGradually();
    };
    set(rain.Get(), sky.rain);
    set(wind.Get(), sky.wind);
    set(heavyWind.Get(), sky.heavyWind);
    // Thunder is handled apart because StartSoundGradually would fade it in without scheduling
    // claps.
    if (ThunderSound* thunder = thunderSound.Get()) {
        if (sky.thunder) thunder->StartSound();
        else if (thunder->started) thunder->StopSoundGradually();
    }
    followed_ = sky;
    following_ = true;
}

void AmbSoundManager::Update() {
    if (!weatherSource) return;
    const AmbienceWeather sky = weatherSource();
    // Until the first Follow the flag is false, so the first sky is applied even if it equals the
    // default followed_.
    if (!following_ || !(sky == followed_)) Follow(sky);
}

}  // namespace qv
