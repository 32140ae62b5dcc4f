/*
 * Holds the player's settings and ties them to store keys through one table, which reading,
 * writing and clearing share. The setters and toggles change a field and then go through SaveData,
 * which writes the table, saves the store and passes the performance choice to the renderer. A new
 * setting needs a row in the table to be kept and reset with the others.
 */
#include "game/profile/user_setting_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/render_scene.hpp"
#include "game/frame/data_owners.hpp"
#include "game/frame/store_key.hpp"
#include "game/frame/store_manager.hpp"
#include "game/frame/stored_fields.hpp"

namespace qv {

namespace {

using U = UserSettingManager;
// Absent keys read as the store reads them: 0, false, and 1.0 for a volume.
constexpr StoredField<U> kFields[] = {
    {StoreKey::health_bar_on, &U::healthBarOn},
    {StoreKey::combo_list_on, &U::_ComboListOn},
    {StoreKey::performance_save_on, &U::_PerformSavetOn},
    {StoreKey::dice_on, &U::diceEnable},
    {StoreKey::zen_on, &U::zenEnable},
    {StoreKey::galaxy_mode_on, &U::galaxyModeEnable},
    {StoreKey::lang_select, &U::langSelect, 0, U::defaultLang},
    {StoreKey::music_on, &U::music, 0, 1},
    {StoreKey::sound_on, &U::sound, 0, 1},
    {StoreKey::music_volume, &U::musicVolume, 1, 0.5f},
    {StoreKey::sound_volume, &U::soundVolume, 1, 0.5f},
    {StoreKey::tutorial_on, &U::turtorial, 0, 1},
    {StoreKey::joystick_type, &U::joystick_type},
    {StoreKey::role_type, &U::role_type},
    {StoreKey::mode_type, &U::mode_type},
    {StoreKey::view_type, &U::view_type},
    {StoreKey::control_size, &U::control_size, 0, 1},
};

// Runs during static initialisation, while the instance is fetched by the lambda when it is
// called.
const bool kRegistered = DataOwners::Register([]() -> IDataProvider& { return UserSettingManager::Instance(); }, 0, 2);
}  // namespace

void UserSettingManager::AwakeInit() {
    ReadAndPrepareData();
}

void UserSettingManager::ReadAndPrepareData() {
    ReadFields<UserSettingManager>(*this, kFields);
    // Without this a stored choice would not reach the renderer until the next save.
    ApplyPerformance();
}

void UserSettingManager::ApplyPerformance() const {
    // An engine without a render scene is skipped; the field keeps the choice for a later call.
    if (RenderScene* render = RenderScene::Of(Engine::Current())) render->settings.performanceSaving = _PerformSavetOn;
}

namespace {
// T is deduced from both the field and the value, so their types must match exactly: a float field
// takes 0.5f but not 0.5. The field has to belong to the settings passed in, as that object is the
// one saved.
template <class T>
void Store(UserSettingManager& settings, T& field, T value) {
    field = value;
    settings.SaveData();
}
}  // namespace

// This and the next two only switch on; calling them again changes nothing but saves once more.
void UserSettingManager::DiceEnable() { Store(*this, diceEnable, true); }
void UserSettingManager::ZenEnable() { Store(*this, zenEnable, true); }
void UserSettingManager::GalaxyEnable() { Store(*this, galaxyModeEnable, true); }
// The volume is stored as it comes, with no limits applied here.
void UserSettingManager::SetMusicVolue(float v) { Store(*this, musicVolume, v); }
void UserSettingManager::SetSoundVolue(float v) { Store(*this, soundVolume, v); }
void UserSettingManager::SetJoystickType(int type) { Store(*this, joystick_type, type); }
void UserSettingManager::SetRoleType(int type) { Store(*this, role_type, type); }
void UserSettingManager::SetViewType(int type) { Store(*this, view_type, type); }

void UserSettingManager::SelectLong(int select) { Store(*this, langSelect, select); }
void UserSettingManager::SetModeType(int mode) { Store(*this, mode_type, mode); }

void UserSettingManager::SetTutorial(bool on) { Store(*this, turtorial, on); }

void UserSettingManager::TaggleBar() {
    healthBarOn = !healthBarOn;
    SaveData();
}

// Returns the new state, so the caller can show it without asking again.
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
// Goes 0, 1, 2 and back to 0. A value above 2 also returns to 0, so an odd stored number finds its
// way back into the cycle.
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

void UserSettingManager::SaveData() {
    WriteFields<UserSettingManager>(*this, kFields);
    // Must follow WriteFields, which puts the new values into the store that is saved here.
    StoreManager::instance().Save();
    // TagglePerform relies on this step, as it changes only the field itself.
    ApplyPerformance();
}

void UserSettingManager::ResetData() {
    ClearFields<UserSettingManager>(*this, kFields);
    // Writes the cleared values back to the store and brings the renderer in line with them.
    SaveData();
}

}  // namespace qv
