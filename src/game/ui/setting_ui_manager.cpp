/*
 * Carries out the menu's settings and role panel actions. Panel moves hide one UIManager object,
 * show another and then move the focus; the settings actions change UserSettingManager first and
 * then tell whatever has to follow the new value. The pages under the settings panel are gathered
 * once and served by index. Most actions also play the button sound.
 */
#include "game/ui/setting_ui_manager.hpp"

#include "engine/core/engine.hpp"
#include "game/creatures/small_bird_gen_manager.hpp"
#include "game/flight/input_size_controller.hpp"
#include "game/frame/clear_game_data.hpp"
#include "game/frame/sky.hpp"
#include "game/profile/user_setting_manager.hpp"
#include "game/ui/button_group.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/heat_score_ui_manager.hpp"
#include "game/ui/lang_manager.hpp"
#include "game/ui/shop_panel_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/volume_show.hpp"

namespace qv {

namespace {

using D = DescContent;

void SetActive(const ObjectRef& ref, bool active) {
    if (GameObject* o = ref.Get()) o->SetActive(active);
}

UserSettingManager& Settings() { return UserSettingManager::Instance(); }

// Switches from one menu panel to another and moves the keyboard focus along.
void Switch(ObjectRef UIManager::*from, ObjectRef UIManager::*to) {
    // Without a current UIManager nothing switches. The focus moves last, when the new panel is
    // already active.
    UIManager* ui = UIManager::Current();
    if (!ui) return;
    SetActive(ui->*from, false);
    SetActive(ui->*to, true);
    ui->RefocusCurrent();
}

}  // namespace

void SettingUIManager::Gather() {
    // Gathers only once. While the panel can't be found the list stays empty, so the next call
    // tries again.
    if (!pannels.empty()) return;
    UIManager* ui = UIManager::Current();
    GameObject* panel = ui ? ui->gameSettingUI.Get() : nullptr;
    if (!panel) return;
    for (PannelIdx* page : panel->GetComponentsInChildren<PannelIdx>(true)) {
        pannels.emplace_back(&page->gameObject());
        // If two pages share an index the later one wins here, while pannels keeps both.
        pannelByIdx[page->idx] = ObjectRef(&page->gameObject());
    }
}

void SettingUIManager::AllPannelOff() {
    Gather();
    for (const ObjectRef& p : pannels) SetActive(p, false);
}

GameObject* SettingUIManager::GetPannel(int idx) {
    Gather();
    auto it = pannelByIdx.find(idx);
    // Null for an unknown index, and also when the page's object is gone.
    return it == pannelByIdx.end() ? nullptr : it->second.Get();
}

void SettingUIManager::ShowMainSetting() {
    UIManager::ButtonSound();
    UIManager* ui = UIManager::Current();
    if (!ui) return;
    // The BigPannelShowControl is looked for on the UIManager's own object; without one only the
    // focus is renewed.
    if (auto* big = ui->GetComponent<BigPannelShowControl>()) big->ShowSetting(true);
    ui->RefocusCurrent();
}

void SettingUIManager::ReturnToMainFromMainSetting() { Switch(&UIManager::gameSettingUI, &UIManager::gameEntryUI); }

void SettingUIManager::RoleTypeUI() {
    UIManager::ButtonSound();
    Switch(&UIManager::gameEntryUI, &UIManager::roleUI);
}

void SettingUIManager::ReturnToMainFromRole() {
    UIManager::ButtonSound();
    Switch(&UIManager::roleUI, &UIManager::gameEntryUI);
}

// No redraw is needed here, because the switches' shows read the settings every frame.
void SettingUIManager::TaggleBar() {
    Settings().TaggleBar();
    UIManager::ButtonSound();
}

void SettingUIManager::TaggleCombo() {
    const bool on = Settings().TaggleCombo();
    // The toggle's new state sets the alpha: 1 shows the list, 0 makes it invisible. Without a
    // list only the setting changes.
    if (HeatScoreUIManager* list = HeatScoreUIManager::Instance()) list->UpdateAllColorAlpha(on ? 1.0f : 0.0f);
    UIManager::ButtonSound();
}

void SettingUIManager::TagglePerformance() {
    Settings().TagglePerform();
    // Called after the toggle, so the sky can pick up the new setting.
    Sky().PerformanceChanged();
    UIManager::ButtonSound();
}

void SettingUIManager::ChangeViewType() {
    Settings().ChangeViewType();
    UIManager::ButtonSound();
}

void SettingUIManager::ChangeControlSize() {
    Settings().ChangeControlSize();
    // Must follow the change, since it passes on the size just stored.
    InputSizeController::UpdateSize(Settings().control_size);
    UIManager::ButtonSound();
}

void SettingUIManager::ShowTutorial() {
    Settings().SetTutorial(true);
    UIManager::ButtonSound();
}

void SettingUIManager::ResetData() {
    UIManager* ui = UIManager::Current();
    if (!ui) return;
    ui->ShowAlertUIWithTitl(LangManager::GetDesc(D::resetDataTitle_60001), LangManager::GetDesc(D::resetDataDesc_60002),
                            [self = Ref<SettingUIManager>(this)] {
                                if (SettingUIManager* s = self.Get()) s->DoClean();
                            });
}

void SettingUIManager::DoClean() {
    // The clearing comes first; sliders refreshed before it would still show the old volumes.
    ClearGameData();
    RefreshVolumn();
}

void SettingUIManager::RefreshVolumn() {
    for (VolumeShow* slider : Engine::Current().FindObjectsOfType<VolumeShow>(true)) slider->Refresh();
}

void SettingUIManager::ChangeBackCloud() {
    // The shop may be absent, and the bird call still runs.
    if (ShopPanelManager* shop = ShopPanelManager::Instance()) shop->RandomDay();
    SmallBirdGenManager::Instance().SmallBird();
}

}  // namespace qv
