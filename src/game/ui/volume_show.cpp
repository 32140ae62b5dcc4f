/*
 * Links a settings slider to a stored volume. Start finds the slider, registers the listener that
 * stores each new value and applies it to the music, then loads the stored value through Refresh.
 * Update snaps the handle and sounds each step.
 */
#include "game/ui/volume_show.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/ui/slider.hpp"
#include "game/frame/music.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv {

void VolumeShow::Start() {
    if (!slider) slider = GetComponent<Slider>();
    Slider* s = slider.Get();
    if (!s) return;
    s->onValueChanged.AddListener([this](float v) {
        StoreVolume(v);
        Music().ApplyVolumes();
    });
    started_ = true;
    Refresh();
}

void VolumeShow::OnEnable() {
    // Before Start has found a slider and set started_, enabling does nothing; Start makes the
    // first refresh itself.
    if (started_) Refresh();
}

void VolumeShow::Refresh() {
    Slider* s = slider.Get();
    if (!s) return;
    // Set without notifying, so showing the stored volume does not store it again.
    s->SetValueWithoutNotify(Volume());
    lastValue = s->value();
}

void VolumeShow::Update() {
    Slider* s = slider.Get();
    if (!s) return;
    // Rounds up to the next eighth: 0.30 * 8 = 2.4 becomes 3, so 0.375. Zero stays zero.
    const float snapped = std::ceil(s->normalizedValue() * sector) / sector;
    if (std::fabs(snapped - s->normalizedValue()) > 1e-6f) s->SetNormalizedValue(snapped);
    if (std::fabs(s->value() - lastValue) >= 0.001f) {
        UIManager::ButtonSound();
        lastValue = s->value();
    }
}

float MusicVolumeShow::Volume() const { return UserSettingManager::Instance().musicVolume; }
void MusicVolumeShow::StoreVolume(float v) { UserSettingManager::Instance().SetMusicVolue(v); }
float SoundVolumeShow::Volume() const { return UserSettingManager::Instance().soundVolume; }
void SoundVolumeShow::StoreVolume(float v) { UserSettingManager::Instance().SetSoundVolue(v); }

}  // namespace qv
