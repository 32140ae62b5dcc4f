/*
 * Keeps the player's settings in memory as plain fields and mirrors them in the store. AwakeInit()
 * loads them all, and each method that changes a setting ends in SaveData(), which writes the
 * whole set back. Code that assigns a field directly therefore has to call SaveData() itself, or
 * the change is not stored. The performance setting is also pushed to the renderer after each load
 * and save.
 */
#include "game/ui/user_setting_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/render/render_scene.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/store_key.hpp"
#include "game/frame/store_manager.hpp"
#include "game/progress/record_manager.hpp"

namespace qv {

void UserSettingManager::AwakeInit() {
    Log::Info("UserSettingManager===init");
    ReadAndPrepareData();
}

// Overwrites all the fields it reads, so a change not yet saved is lost. A setting added here
// needs its counterpart in SaveData() under the same key.
void UserSettingManager::ReadAndPrepareData() {
    const StoreManager& s = StoreManager::instance();
    healthBarOn = s.GetBool(StoreKey::health_bar_on);
    _ComboListOn = s.GetBool(StoreKey::combo_list_on);
    _PerformSavetOn = s.GetBool(StoreKey::performance_save_on);
    diceEnable = s.GetBool(StoreKey::dice_on);
    zenEnable = s.GetBool(StoreKey::zen_on);
    galaxyModeEnable = s.GetBool(StoreKey::galaxy_mode_on);
    langSelect = s.GetInt(StoreKey::lang_select);
    music = s.GetBool(StoreKey::music_on);
    sound = s.GetBool(StoreKey::sound_on);
    musicVolume = s.GetFloat(StoreKey::music_volume);
    soundVolume = s.GetFloat(StoreKey::sound_volume);
    turtorial = s.GetBool(StoreKey::tutorial_on);
    joystick_type = s.GetInt(StoreKey::joystick_type);
    role_type = s.GetInt(StoreKey::role_type);
    mode_type = s.GetInt(StoreKey::mode_type);
    view_type = s.GetInt(StoreKey::view_type);
    control_size = s.GetInt(StoreKey::control_size);
    ApplyPerformance();
}

void UserSettingManager::ApplyPerformance() const {
    // Skipped when the engine has no render scene; the next load or save tries again.
    if (RenderScene* render = RenderScene::Of(Engine::Current())) render->settings.performanceSaving = _PerformSavetOn;
}

void UserSettingManager::SelectLong(int select) {
    langSelect = select;
    SaveData();
}

// Galaxy forces view 1 without touching view_type, so the player's own choice is back once the
// mode ends. Without a GameManager the stored choice counts.
int UserSettingManager::GetViewType() const {
    const GameManager* game = GameManager::instance();
    return game && game->IsGalaxy() ? 1 : view_type;
}

// Open through the stored switch or through the record, whichever comes first. Reaching the number
// does not set zenEnable, so the record is asked on each call.
bool UserSettingManager::GetZenEnable() const { return zenEnable || RecordManager::Instance().injured >= zen_unlock_num; }

bool UserSettingManager::GetGalaxyEnable() const {
    return galaxyModeEnable || RecordManager::Instance().constellation_cnt >= galaxy_unlock_star_num;
}

void UserSettingManager::SetModeType(int mode) {
    mode_type = mode;
    SaveData();
}

void UserSettingManager::SetTutorial(bool on) {
    turtorial = on;
    SaveData();
}

void UserSettingManager::TaggleBar() {
    healthBarOn = !healthBarOn;
    SaveData();
}

bool UserSettingManager::TaggleCombo() {
    _ComboListOn = !_ComboListOn;
    SaveData();
    return _ComboListOn;
}

bool UserSettingManager::TagglePerform() {
    _PerformSavetOn = !_PerformSavetOn;
    SaveData();
    return _PerformSavetOn;
}

namespace {
// Cycles 0, 1, 2 and back to 0. A stored value above 2 also goes to 0, so the cycle recovers from
// it.
int NextOfThree(int v) { return v >= 2 ? 0 : v + 1; }
}  // namespace

void UserSettingManager::ChangeViewType() {
    view_type = NextOfThree(view_type);
    SaveData();
}

void UserSettingManager::ChangeControlSize() {
    control_size = NextOfThree(control_size);
    SaveData();
}

// The values are set one by one and Save() is called once after them. The renderer is updated
// last, so a switched performance setting takes effect without a reload.
void UserSettingManager::SaveData() {
    StoreManager& s = StoreManager::instance();
    s.SetSetting(StoreKey::health_bar_on, healthBarOn);
    s.SetSetting(StoreKey::combo_list_on, _ComboListOn);
    s.SetSetting(StoreKey::performance_save_on, _PerformSavetOn);
    s.SetSetting(StoreKey::dice_on, diceEnable);
    s.SetSetting(StoreKey::zen_on, zenEnable);
    s.SetSetting(StoreKey::galaxy_mode_on, galaxyModeEnable);
    s.SetInt(StoreKey::lang_select, langSelect);
    s.SetSetting(StoreKey::music_on, music);
    s.SetSetting(StoreKey::sound_on, sound);
    s.SetFloat(StoreKey::music_volume, musicVolume);
    s.SetFloat(StoreKey::sound_volume, soundVolume);
    s.SetSetting(StoreKey::tutorial_on, turtorial);
    s.SetInt(StoreKey::joystick_type, joystick_type);
    s.SetInt(StoreKey::role_type, role_type);
    s.SetInt(StoreKey::mode_type, mode_type);
    s.SetInt(StoreKey::view_type, view_type);
    s.SetInt(StoreKey::control_size, control_size);
    s.Save();
    ApplyPerformance();
}

// Not all zeros: music, sound and the tutorial come back on, both volumes go to half and the
// control size to 1, the middle of its cycle. Clearing the two mode switches does not close a mode
// whose record still reaches its unlock number.
void UserSettingManager::ResetData() {
    zenEnable = false;
    galaxyModeEnable = false;
    healthBarOn = false;
    _ComboListOn = false;
    _PerformSavetOn = false;
    diceEnable = false;
    mode_type = 0;
    view_type = 0;
    joystick_type = 0;
    role_type = 0;
    langSelect = defaultLang;
    musicVolume = 0.5f;
    soundVolume = 0.5f;
    music = true;
    sound = true;
    turtorial = true;
    control_size = 1;
    SaveData();
}

}  // namespace qv
