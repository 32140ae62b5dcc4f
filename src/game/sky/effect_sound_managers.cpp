/*
 * Plays a sound when a game signal fires: each effect class adds its Play to one signal in
 * OnEnable and keeps the subscription in cue_.
 */
#include "game/sky/effect_sound_managers.hpp"

#include "engine/audio/audio_source.hpp"
#include "game/creatures/pickup_bursts.hpp"
#include "game/flight/health_signals.hpp"
#include "game/flight/skills/skill_signals.hpp"

namespace qv {

template <class T>
void OneEffectSoundManager<T>::Play() {
    AudioSource* source = audioSource.Get();
    if (!source || !clip) return;
    // The clip is made on the first play and stays on the source for later ones.
    if (!source->clip) source->clip = clip();
    source->Play();
}

void EffectSoundHeal::OnEnable() {
    cue_ = BoostExplosionController::healed.Add([this] { Play(); });
}
void EffectSoundDash::OnEnable() {
    cue_ = SkillSignals::dashed.Add([this] { Play(); });
}
void EffectSoundHit::OnEnable() {
    cue_ = HealthSignals::injured.Add([this] { Play(); });
}
void EffectSoundDie::OnEnable() {
    cue_ = HealthSignals::died.Add([this] { Play(); });
}

// Play is defined in this source file, so each effect class needs its instantiation here to link.
template class OneEffectSoundManager<EffectSoundHeal>;
template class OneEffectSoundManager<EffectSoundDash>;
template class OneEffectSoundManager<EffectSoundHit>;
template class OneEffectSoundManager<EffectSoundDie>;

}  // namespace qv
