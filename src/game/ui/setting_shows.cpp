/*
 * Makes the settings panel's objects match the stored settings by polling them each frame, so code
 * that changes a setting need not tell these shows. Subclasses supply only the value to read.
 */
#include "game/ui/setting_shows.hpp"

#include "engine/core/game_object.hpp"
#include "game/flight/control_settings.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv {

namespace {

void Show(const ObjectRef& ref, bool on) {
    // Acts only on a change, which keeps the polling cheap.
    if (GameObject* o = ref.Get(); o && o->activeSelf() != on) o->SetActive(on);
}

const UserSettingManager& Settings() { return UserSettingManager::Instance(); }

}  // namespace

void OnOffBtnShow::Update() {
    const bool on = On();
    Show(onBtn, on);
    Show(offBtn, !on);
}

bool HealthBarBtnShow::On() const { return Settings().healthBarOn; }
bool ComboListBtnShow::On() const { return Settings()._ComboListOn; }
bool PerformListBtnShow::On() const { return Settings()._PerformSavetOn; }

void PerformListBtnShow::Update() {
    // The base call sets the on and off objects; the override adds only the description.
    OnOffBtnShow::Update();
    Show(desc, On());
}

void ChoiceOfThreeShow::Update() {
    const int choice = Choice();
    // Returning here keeps the last valid choice visible.
    if (choice < 0 || choice > 2) return;
    for (int i = 0; i < 3; ++i) Show(choices[std::size_t(i)], i == choice);
}

int ShowViewTypeController::Choice() const { return ControlSettings::ViewType(); }
int ShowControlSize::Choice() const { return Settings().control_size; }

}  // namespace qv
