/*
 * Opens and leaves the shop panel and runs the weather dice. A throw starts in RtnWeather, which
 * checks the coins and asks for confirmation; the confirm callback calls RandomDay, which changes
 * the sky, then calls DoDice and leaves the button's cooldown to the next frame. Panel changes go
 * through the current UIManager and finish with RefocusCurrent, after the visible panel has
 * changed.
 */
#include "game/ui/shop_panel_manager.hpp"

#include "engine/core/scheduler.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/frame/sky.hpp"
#include "game/progress/coin_manager.hpp"
#include "game/ui/button_group.hpp"
#include "game/ui/consume_coin_controller.hpp"
#include "game/ui/cooling_fill.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/lang_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {

namespace {
using D = DescContent;
using C = ConsumeCoinController;

// A reference that yields no object is skipped, so a panel that is not set does no harm.
void SetActive(const ObjectRef& ref, bool active) {
    if (GameObject* o = ref.Get()) o->SetActive(active);
}
}  // namespace

void ShopPanelManager::ShowShopPanel() {
    UIManager::ButtonSound();
    UIManager* ui = UIManager::Current();
    if (!ui) return;
    if (auto* big = ui->GetComponent<BigPannelShowControl>()) big->ShowShop();
    ui->RefocusCurrent();
}

void ShopPanelManager::ReturnToMainFromMainShop() {
    UIManager* ui = UIManager::Current();
    if (!ui) return;
    SetActive(ui->gameShopUI, false);
    SetActive(ui->gameEntryUI, true);
    ui->RefocusCurrent();
}

void ShopPanelManager::RtnWeather() {
    UIManager* ui = UIManager::Current();
    if (!ui) return;
    if (!CoinManager::Instance().HasEnough(C::everyDice)) {
        ui->ShowCancelUIWithTitle(LangManager::GetDesc(D::GetDiceTitle_60008), LangManager::GetDesc(D::notEnoughCoin_60005));
        return;
    }
    // The callback holds a Ref instead of a bare pointer, because the dialog may be answered after
    // this manager is gone; the answer then does nothing.
    ui->ShowAlertUIWithTitl(LangManager::GetDesc(D::ChangeDayTitle_60009),
                            LangManager::GetDesc(D::consumingCoin_60003, C::everyDice),
                            [self = Ref<ShopPanelManager>(this)] {
                                if (ShopPanelManager* shop = self.Get()) shop->RandomDay();
                            });
}

void ShopPanelManager::RandomDay() {
    // The sky clock slides to a random hour, the clouds and the weather change.
    Sky().DiceThrow();
    C::DoDice();
    Engine::Current().scheduler().NextFrame([this] { DiceBtnCooling(); }, ObjectRef(&gameObject()));
}

// The routine ends with the button's object, so its handle need not be kept.
void ShopPanelManager::DiceBtnCooling() { StartCoolingWithAlpha(DiceBtn.Get(), kDiceCool, 0.5f, 1, nullptr, nullptr); }

}  // namespace qv
