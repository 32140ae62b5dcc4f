#include "game/ui/dice_ui_show.hpp"

#include "engine/core/game_object.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv {

void DiceUIShow::Update() {
    const bool unlocked = UserSettingManager::Instance().diceEnable;
    if (GameObject* button = buttonGo.Get(); button && button->activeSelf() != unlocked) button->SetActive(unlocked);
}

}  // namespace qv
