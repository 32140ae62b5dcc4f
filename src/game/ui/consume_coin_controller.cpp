#include "game/ui/consume_coin_controller.hpp"

#include "engine/core/scheduler.hpp"
#include "game/profile/upgradable_data_provider.hpp"
#include "game/profile/user_setting_manager.hpp"
#include "game/progress/coin_manager.hpp"
#include "game/progress/record_manager.hpp"
#include "game/progress/upgrade_prices.hpp"
#include "game/ui/bless_parti_control.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/lang_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {

namespace {

using D = DescContent;

// Pays price and applies the grant, or does nothing when the account no longer holds enough.
void PayAndGrant(int price, void (*grant)()) {
    if (!CoinManager::Instance().RemoveCoins(price)) return;
    grant();
}

UpgradableDataProvider& Upgrades() { return UpgradableDataProvider::Instance(); }
UserSettingManager& Settings() { return UserSettingManager::Instance(); }

}  // namespace

int ConsumeCoinController::GetThisLevelHealthCost() { return HealthUpgradeManager::GetNeedCoin(); }
int ConsumeCoinController::GetThisLevelEnegyCost() { return EnegyUpgradeManager::GetNeedCoin(); }

void ConsumeCoinController::Ask(int titleKey, int price, std::function<void()> proceed) {
    UIManager* ui = UIManager::Current();
    if (!ui) return;
    const std::string& title = LangManager::GetDesc(titleKey);
    if (!CoinManager::Instance().HasEnough(price)) {
        ui->ShowCancelUIWithTitle(title, LangManager::GetDesc(D::notEnoughCoin_60005));
        return;
    }
    ui->ShowAlertUIWithTitl(title, LangManager::GetDesc(D::consumingCoin_60003, price), std::move(proceed));
}

void ConsumeCoinController::UpgradeHealth() {
    Ask(D::upHealthTitle_60004, GetThisLevelHealthCost(), &ProceedConsume_UpgradeHealth);
}
void ConsumeCoinController::UpgradeEnegy() {
    Ask(D::upEnergyTitle_60006, GetThisLevelEnegyCost(), &ProceedConsume_UpgradeEnegy);
}
void ConsumeCoinController::GetDice() { Ask(D::GetDiceTitle_60008, diceNeed, &ProceedConsume_GetDice); }
void ConsumeCoinController::GetZen() { Ask(D::GetZenTitle_60007, zenNeed, &ProceedConsume_GetZen); }
void ConsumeCoinController::GetGalaxy() { Ask(D::GetGalaxyTitle_600015, galaxyNeed, &ProceedConsume_GetGalaxy); }
void ConsumeCoinController::GetDash() { Ask(D::N300060_boost, dash_enable_need, &ProceedConsume_GetDash); }
void ConsumeCoinController::GetShield() { Ask(D::N300070_Blast, shield_enable_need, &ProceedConsume_GetShield); }
void ConsumeCoinController::UpgradeBless() { Ask(D::N300201_BLESS_TITLE, bless, [this] { Bless(); }); }

void ConsumeCoinController::ProceedConsume_UpgradeHealth() {
    PayAndGrant(GetThisLevelHealthCost(), [] { Upgrades().IncreaseHealth(); });
}
void ConsumeCoinController::ProceedConsume_UpgradeEnegy() {
    PayAndGrant(GetThisLevelEnegyCost(), [] { Upgrades().IncreaseEnegy(); });
}
void ConsumeCoinController::ProceedConsume_GetDice() { PayAndGrant(diceNeed, [] { Settings().DiceEnable(); }); }
void ConsumeCoinController::ProceedConsume_GetZen() { PayAndGrant(zenNeed, [] { Settings().ZenEnable(); }); }
void ConsumeCoinController::ProceedConsume_GetGalaxy() { PayAndGrant(galaxyNeed, [] { Settings().GalaxyEnable(); }); }
void ConsumeCoinController::ProceedConsume_GetDash() {
    PayAndGrant(dash_enable_need, [] { Upgrades().EnabelDash(); });
}
void ConsumeCoinController::ProceedConsume_GetShield() {
    PayAndGrant(shield_enable_need, [] { Upgrades().EnableShield(); });
}

void ConsumeCoinController::Bless() {
    Engine::Current().scheduler().NextFrame([] { CostBless(); }, ObjectRef(&gameObject()));
}

void ConsumeCoinController::CostBless() {
    PayAndGrant(bless, [] {
        RecordManager::Instance().AddBless();
        for (BlessPartiControl* display : Engine::Current().FindObjectsOfType<BlessPartiControl>()) display->Refresh();
    });
}

void ConsumeCoinController::DoDice() { CoinManager::Instance().RemoveCoins(everyDice); }

void ConsumeCoinController::MoreCoin() { CoinManager::Instance().AddCoins(100); }

}  // namespace qv
