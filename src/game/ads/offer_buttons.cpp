/*
 * Holds what the offer buttons do themselves: a press only plays the sound, and the effect comes
 * later, when a granted reward calls the cool-down or success method. Cool-downs run as routines
 * whose handles are kept, so that a restart or the button's destruction can stop them.
 */
#include "game/ads/offer_buttons.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/frame/background_init.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/ui/button_manager.hpp"
#include "game/ui/cooling_fill.hpp"
#include "game/ui/shop_txt_shows.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {

void MoreAdsBtn::OnPress() { UIManager::ButtonSound(); }

void MoreAdsBtn::BtnCooling() {
    // Stopped before the new one starts; otherwise two routines would drive the same button.
    _straightReward.Stop();
    _straightReward = StartCoolingWithAlpha(_button.Get(), kCool, 0.5f, 1, nullptr, nullptr);
}

void HighGemRateBtn::OnPress() { UIManager::ButtonSound(); }

// Glow, static flag and labels change together here, so setting _active_ball directly would leave
// the display out of step.
void HighGemRateBtn::SetActive(bool active) {
    if (GameObject* glow = _Glow.Get()) glow->SetActive(active);
    _active_ball = active;
    for (CrystalBallBtnUI* label : Engine::Current().FindObjectsOfType<CrystalBallBtnUI>(true)) {
        label->activeBall = active;
    }
}

void HighGemRateBtn::BtnBallCooling() {
    _BtnBallCooling.Stop();
    // The callbacks reach the button through a Ref instead of this, so they do nothing once it no
    // longer resolves.
    Ref<HighGemRateBtn> self(this);
    _BtnBallCooling = StartCoolingWithAlpha(
        _button.Get(), kCool, 0.8f, 50.0f / 255,
        [self] {
            if (HighGemRateBtn* b = self.Get()) b->SetActive(true);
        },
        [self] {
            if (HighGemRateBtn* b = self.Get()) b->SetActive(false);
        });
}

void SpecialBtn::OnPress() { UIManager::ButtonSound(); }

void SpecialBtn::SpecialSuccess() { ButtonManager::CallFellow(); }

void LevelUpBtn::OnPress() { UIManager::ButtonSound(); }

void LevelUpBtn::LevelUpSuccess() { CurrentPlayRecordManager::Instance().AddLevel(); }

void NoAdsHideController::Start() {
    const BackGroundInit* init = Engine::Current().FindObjectOfType<BackGroundInit>(true);
    // Without a BackGroundInit in the scene the object stays visible.
    if (init && init->NoAds) gameObject().SetActive(false);
}

}  // namespace qv
