#pragma once
#include "engine/core/handle.hpp"
#include "game/frame/callback_list.hpp"
#include "game/frame/singletons.hpp"
#include "game/sky/music_manager.hpp"

namespace qv {

class AudioSource;

// One effect sound on a source of its own; playing it again restarts it.
template <class T>
class OneEffectSoundManager : public MonoSingletion<T> {
public:
    Ref<AudioSource> audioSource;
    ClipSource clip;

    void Play();
};

// Each kind plays on its cue while it is enabled.
class EffectSoundHeal : public OneEffectSoundManager<EffectSoundHeal> {
public:
    void OnEnable() override;
    void OnDisable() override { cue_.Cancel(); }

private:
    Subscription cue_;
};

class EffectSoundDash : public OneEffectSoundManager<EffectSoundDash> {
public:
    void OnEnable() override;
    void OnDisable() override { cue_.Cancel(); }

private:
    Subscription cue_;
};

class EffectSoundHit : public OneEffectSoundManager<EffectSoundHit> {
public:
    void OnEnable() override;
    void OnDisable() override { cue_.Cancel(); }

private:
    Subscription cue_;
};

class EffectSoundDie : public OneEffectSoundManager<EffectSoundDie> {
public:
    void OnEnable() override;
    void OnDisable() override { cue_.Cancel(); }

private:
    Subscription cue_;
};

}  // namespace qv
