/*
 * Passes the music and sound volumes to the mixer as decibel levels. Each setter hands the value
 * to its sound manager and then sets the mixer group, while ApplyStoredVolumes only sets the
 * groups from the saved settings.
 */
#include "game/sky/audio_mixer_manager.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "game/sky/music_manager.hpp"
#include "game/sky/ui_sound_manager.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv {

float AudioMixerManager::SmoothChange(float v) const {
    const float down = scale * (1 - std::clamp(v, 0.0f, 1.0f));
    // With scale 80, v = 0.5 gives down = 40, a cosine of 0.707 and about -23.4 dB. The division
    // needs a scale other than 0.
    return scale * std::cos(down * std::numbers::pi_v<float> / (2 * scale)) - scale;
}

void AudioMixerManager::SetMusicVolume(float v) {
    MusicManager::SetVolumn(v);
    Apply("MixMusic", v);
}

void AudioMixerManager::SetSoundEffectVolume(float v) {
    UISoundManager::SetVolumn(v);
    Apply("MixSound", v);
}

void AudioMixerManager::ApplyStoredVolumes() {
    const UserSettingManager& settings = UserSettingManager::Instance();
    Apply("MixMusic", settings.musicVolume);
    Apply("MixSound", settings.soundVolume);
}

void AudioMixerManager::Apply(const char* group, float v) {
    AudioSystem::Of(gameObject().engine()).mixer().SetFloat(group, SmoothChange(v));
}

}  // namespace qv
