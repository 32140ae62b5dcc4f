/*
 * Ties the shop's buttons and level rows to the purchase controller and the upgrade data. A
 * purchase button only passes its click on to the controller; the outcome shows because Update
 * asks Open() and Price() again every frame. The mode buttons buy nothing: while locked, their
 * click opens a dialog that names the unlock condition. The level rows poll their level in the
 * same way, after Start has settled how many marks are visible.
 */
#include "game/ui/shop_buttons.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/frame/constant.hpp"
#include "game/profile/upgradable_data_provider.hpp"
#include "game/profile/user_setting_manager.hpp"
#include "game/progress/mode_unlocks.hpp"
#include "game/ui/consume_coin_controller.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/has_coin_show.hpp"
#include "game/ui/lang_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {

namespace {

using D = DescContent;
using C = ConsumeCoinController;

C& Shop() { return C::Instance(); }
const UpgradableDataProvider& Upgrades() { return UpgradableDataProvider::Instance(); }

// Skips a null button, so callers can hand over the result of GetComponent unchecked.
void SetInteractable(Button* button, bool on) {
    if (button && button->interactable != on) button->interactable = on;
}

}  // namespace

// The listener is bound once, while Sounds() and Click() are virtual and resolved at each click,
// so a subclass supplies just its own behaviour.
void ShopButton::Awake() {
    if (auto* button = GetComponent<Button>()) {
        button->onClick.AddListener([this] {
            if (Sounds()) UIManager::ButtonSound();
            Click();
        });
    }
}

void ShopButton::Update() {
    const bool open = Open();
    SetInteractable(GetComponent<Button>(), open);
    if (HasCoinShow* show = price.Get()) {
        if (show->gameObject().activeSelf() != open) show->gameObject().SetActive(open);
        // Runs even after the display was hidden, so Price() must also return a value once the
        // purchase is closed, for example at the maximum level.
        show->SetNum(Price());
    }
}

void UpgradeHealthBtn::Click() { Shop().UpgradeHealth(); }
bool UpgradeHealthBtn::Open() const { return !Upgrades().IsMaxHealth(); }
int UpgradeHealthBtn::Price() const { return C::GetThisLevelHealthCost(); }

void UpgradeEnegyBtn::Click() { Shop().UpgradeEnegy(); }
bool UpgradeEnegyBtn::Open() const { return !Upgrades().IsMaxEnegy(); }
int UpgradeEnegyBtn::Price() const { return C::GetThisLevelEnegyCost(); }

void UpgradeTimeDiceButton::Click() { Shop().GetDice(); }
bool UpgradeTimeDiceButton::Open() const { return !UserSettingManager::Instance().diceEnable; }
int UpgradeTimeDiceButton::Price() const { return C::diceNeed; }

void UpgradeDashBtn::Click() { Shop().GetDash(); }
bool UpgradeDashBtn::Open() const { return !Upgrades().dash; }
int UpgradeDashBtn::Price() const { return C::dash_enable_need; }

void UpgradeShieldBtn::Click() { Shop().GetShield(); }
bool UpgradeShieldBtn::Open() const { return !Upgrades().shield; }
int UpgradeShieldBtn::Price() const { return C::shield_enable_need; }

void BlessingShowBtn::Click() { Shop().UpgradeBless(); }
int BlessingShowBtn::Price() const { return C::bless; }

void UpgradeModeButton::Awake() {
    if (auto* button = GetComponent<Button>()) {
        button->onClick.AddListener([this] {
            UIManager* ui = UIManager::Current();
            // Unlocked() is asked again at the click, because the mode may have been unlocked
            // since the last Update set the button's state.
            if (!ui || Unlocked()) return;
            ui->ShowCancelUIWithTitle(LangManager::GetDesc(TitleKey()), LangManager::GetDesc(ConditionKey()) + " × 1");
        });
    }
}

void UpgradeModeButton::Update() {
    const bool locked = !Unlocked();
    if (GameObject* lock = lockIcon.Get(); lock && lock->activeSelf() != locked) lock->SetActive(locked);
    SetInteractable(GetComponent<Button>(), locked);
}

bool UpgradeZenModeButton::Unlocked() const { return GetZenEnable(); }
int UpgradeZenModeButton::TitleKey() const { return D::N300100_unlock_Zen_Mode_title; }
int UpgradeZenModeButton::ConditionKey() const { return D::injuredCnt_40005; }

bool UpgradGalaxyModeBtn::Unlocked() const { return GetGalaxyEnable(); }
int UpgradGalaxyModeBtn::TitleKey() const { return D::N300110_unlock_Galaxy_Mode_title; }
int UpgradGalaxyModeBtn::ConditionKey() const { return D::N40016_star_cnt; }

// Uses the order of the children: with a maximum of 5 and 8 children, children 0 to 4 are active
// and 5 to 7 are switched off.
void UpgradeStatusShow::Start() {
    const int shown = MaxLevel();
    int i = 0;
    for (Transform* child : transform().children()) child->gameObject().SetActive(i++ < shown);
}

void UpgradeStatusShow::Update() {
    const int level = Level();
    int i = 0;
    for (Transform* child : transform().children()) {
        // At level 3, children 0 to 2 get alpha 1 and the others 0.2. The index also advances past
        // a child without an Image, so a mark's level follows from its place among all siblings.
        if (auto* mark = child->gameObject().GetComponent<Image>()) mark->SetAlpha(i < level ? 1.0f : 0.2f);
        ++i;
    }
}

int HealthUpgradStatusShow::Level() const { return Upgrades().MaxHealth; }
int HealthUpgradStatusShow::MaxLevel() const { return Constant::maxHealth; }
int EnegyUpgradeStatusShow::Level() const { return Upgrades().MaxEnegy; }
int EnegyUpgradeStatusShow::MaxLevel() const { return Constant::maxEnegy; }

}  // namespace qv
