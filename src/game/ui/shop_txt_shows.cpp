/*
 * Builds the strings of the shop and reward labels. Each GetStr() works out its text from the
 * current values at the moment of the call and stores nothing, so a purchase or unlock appears the
 * next time the text is asked for. Labels that share a rule go through the small helpers at the
 * top.
 */
#include "game/ui/shop_txt_shows.hpp"

#include "game/frame/background_init.hpp"
#include "game/profile/upgradable_data_provider.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/lang_manager.hpp"
#include "game/profile/user_setting_manager.hpp"
#include "game/progress/mode_unlocks.hpp"

namespace qv {
namespace {

std::string Got() { return LangManager::GetDesc(DescContent::Got_600012); }

// Serves both the dash and the shield label, so a change to DashButtonUI::price alters both.
// Unbought, the result is "200", a space and the crystal word.
std::string GotOrPrice(bool got) {
    return got ? Got() : std::string(DashButtonUI::price) + " " + LangManager::GetDesc(DescContent::Crystal_600013);
}

std::string GotOrNothing(bool got) { return got ? Got() : ""; }

std::string MaxLevelOrNothing(bool atMax) { return atMax ? LangManager::GetDesc(DescContent::MaxLevel_600014) : ""; }

}  // namespace

// The same diceCost is passed whatever descInx is set to.
std::string DiceDescLang::GetStr() { return LangManager::GetDesc(descInx, diceCost); }

// The reward is read on each call, so a value changed during play needs no update here.
std::string AdsDescShow::GetStr() {
    return LangManager::GetDesc(DescContent::WatchAdMore_300050, BackGroundInit::Instance().StraightReward);
}

std::string CrystalBallBtnUI::GetStr() {
    return LangManager::GetDesc(activeBall ? DescContent::Actived_3000521 : DescContent::HighGemRation_300052);
}

std::string DashButtonUI::GetStr() { return GotOrPrice(UpgradableDataProvider::Instance().dash); }
std::string ShieldButtonUI::GetStr() { return GotOrPrice(UpgradableDataProvider::Instance().shield); }

std::string DiceButtonUI::GetStr() { return GotOrNothing(UserSettingManager::Instance().diceEnable); }
std::string ZenButtonUI::GetStr() { return GotOrNothing(GetZenEnable()); }
std::string GalaxyButtonUI::GetStr() { return GotOrNothing(GetGalaxyEnable()); }

std::string UpgradeEnegyNeedCntShow::GetStr() {
    return MaxLevelOrNothing(UpgradableDataProvider::Instance().IsMaxEnegy());
}

std::string UpgradeHealthNeedCntShow::GetStr() {
    return MaxLevelOrNothing(UpgradableDataProvider::Instance().IsMaxHealth());
}

std::string GemNeed::GetStr() { return std::to_string(_gemCnt); }

std::string ShowRewardMulti::GetStr() { return std::to_string(multi); }

}  // namespace qv
