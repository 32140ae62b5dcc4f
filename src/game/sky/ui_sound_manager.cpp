/*
 * Plays one-shot clips while one of a fixed set of voices is free. A voice is only an end time, so
 * nothing has to be released; times are unscaled, so voices also run out while game time is
 * stopped.
 */
#include "game/sky/ui_sound_manager.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv {

void UISoundManager::PlaySound(Sound& sound) {
    AudioSource* source = audioSource.Get();
    if (!source || !sound.clip) return;
    const double now = gameObject().engine().time().unscaledTime;
    auto free = std::find_if(endsAt_.begin(), endsAt_.end(), [now](double end) { return end <= now; });
    if (free == endsAt_.end()) return;
    AudioClipPtr clip = sound.clip();
    // A clip that fails to load takes no voice and is not counted.
    if (!clip) return;
    *free = now + clip->length();
    ++sound.playCount;
    source->PlayOneShot(std::move(clip));
}

void UISoundManager::SetVolumn(float v) {
    UserSettingManager& settings = UserSettingManager::Instance();
    settings.soundVolume = v;
    settings.SaveData();
}

}  // namespace qv
