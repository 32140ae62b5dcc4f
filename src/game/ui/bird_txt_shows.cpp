/*
 * Builds role texts from language keys computed from the role number, so role 2 reads its name
 * from 110021 and its description from 110022. The base class calls GetStr() on its refresh
 * frames, which is how a newly chosen role gets shown.
 */
#include "game/ui/bird_txt_shows.hpp"

#include "engine/core/engine.hpp"

#include "game/ui/desc_content.hpp"
#include "game/ui/lang_manager.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv {

// Role 0 is a real role, so only negative values fall back to the setting.
int BirdRoleTxtShow::Role() const { return roleType >= 0 ? roleType : UserSettingManager::Instance().role_type; }

std::string BirdTitleShow::GetStr() { return LangManager::GetDesc(TitleKey(Role())); }
std::string BirdDescShow::GetStr() { return LangManager::GetDesc(DescKey(Role())); }
std::string BirdCondShow::GetStr() { return LangManager::GetDesc(CondKey(Role())); }

void BirdBottomDesc::OnDisable() {
    // This comes before Refresh(), whose GetStr() reads it to choose between hint and role.
    shownRole = -1;
    // Not while the scenes are torn down, when the settings may already be gone.
    if (Engine::Current().FindObjectOfType<UserSettingManager>(true)) Refresh();
}

std::string BirdBottomDesc::GetStr() {
    if (shownRole < 0) return LangManager::GetDesc(DescContent::N101001_select_desc);
    return LangManager::GetDesc(BirdRoleTxtShow::TitleKey(shownRole)) + " : " +
           LangManager::GetDesc(BirdRoleTxtShow::DescKey(shownRole));
}

}  // namespace qv
