#include "game/flight/direct_stick_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"
#include "game/flight/click_dot_controller.hpp"
#include "game/flight/control_settings.hpp"
#include "game/flight/direct_joystick_controller.hpp"
#include "game/frame/music.hpp"
#include "game/frame/store_key.hpp"
#include "game/frame/store_manager.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv {

void JoystickDirectBtn::SetAlpha(float a) {
    if (Image* image = gameObject().GetComponent<Image>()) image->color = {1, 1, 1, a};
}

int DirectStickManager::GetDirectType() { return ControlSettings::JoystickType(); }

void DirectStickManager::OnEnable() { Refresh(GetDirectType()); }

void DirectStickManager::Start() { Refresh(GetDirectType()); }

void DirectStickManager::Refresh(int idx) {
    for (const Ref<JoystickDirectBtn>& button : {leftBtn, rightBtn, middleBtn}) {
        if (JoystickDirectBtn* b = button.Get()) b->SetAlpha(_btn_hide);
    }
    const Ref<JoystickDirectBtn>& chosen = idx == 0 ? rightBtn : idx == 1 ? middleBtn : leftBtn;
    if (idx >= -1 && idx <= 1) {
        if (JoystickDirectBtn* b = chosen.Get()) b->SetAlpha(1);
    }
}

void DirectStickManager::SelectOne(int idx) {
    Music().ButtonSound();
    Refresh(idx);
    Store(idx);
    // The fixed stick and its pop button outlive the scenes and place themselves when enabled:
    // enabled anew, they take the new scheme's corners (or leave the screen) from now on.
    const auto replace = [](Component* fixed) {
        if (!fixed || !fixed->gameObject().activeSelf()) return;
        fixed->gameObject().SetActive(false);
        fixed->gameObject().SetActive(true);
    };
    replace(DirectJoystickController::Instance());
    replace(ClickDotController::Instance());
}

void DirectStickManager::Store(int idx) {
    // Through the settings owner, which writes all its keys at once: a key written behind its back
    // would be overwritten by its next save.
    if (auto* settings = gameObject().engine().FindObjectOfType<UserSettingManager>(true)) {
        settings->SetJoystickType(idx);
        return;
    }
    StoreManager& store = StoreManager::instance();
    store.SetInt(StoreKey::joystick_type, idx);
    store.Save();
}

}  // namespace qv
