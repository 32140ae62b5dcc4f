/*
 * Supplies the strings for a group of labels. Four displays only choose a description key in their
 * constructors, and the others build their string in GetStr from the settings as they stand at the
 * call, or from fixed text.
 */
#include "game/ui/keyed_txt_shows.hpp"

#include "game/flight/control_settings.hpp"
#include "game/frame/background_init.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/lang_manager.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv {

GameNameTxtShow::GameNameTxtShow() { descInx = DescContent::gameTitle_10000; }
GameOverHeadTxtShow::GameOverHeadTxtShow() { descInx = DescContent::gameOverHead_10001; }
GameOverFlyDisTxtShow::GameOverFlyDisTxtShow() { descInx = DescContent::gameOverFlyDis_10002; }
GameOverDestroyTxtShow::GameOverDestroyTxtShow() { descInx = DescContent::gameOverDestroy_10003; }

std::string PerformanceDesc::GetStr() {
    return LangManager::GetDesc(UserSettingManager::Instance()._PerformSavetOn ? DescContent::_20008_perform_on
                                                                               : DescContent::_20009_perform_off);
}

std::string ViewSetDesc::GetStr() {
    switch (ControlSettings::ViewType()) {
        case 0: return LangManager::GetDesc(DescContent::n210001_view_type_fix);
        case 1: return LangManager::GetDesc(DescContent::n210002_view_type_free);
        // Every view type other than 0 and 1 is shown as auto, so an unexpected value still gives
        // a name.
        default: return LangManager::GetDesc(DescContent::n210003_view_type_auto);
    }
}

std::string CollectShow::GetStr() { return "NO DATA"; }

std::string TestVersionShow::GetStr() {
    std::string shown = version;
    // The suffix goes onto a local copy, so version itself stays unchanged.
    if (BackGroundInit::Instance().Test) shown += " ... test mode";
    return shown;
}

}  // namespace qv
