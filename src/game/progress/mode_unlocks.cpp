/*
 * Opens Flow and Galaxy modes by purchase flag or lifetime count, worked out afresh on each call,
 * so clearing the records also withdraws a mode that was earned but not bought.
 */
#include "game/progress/mode_unlocks.hpp"

#include "game/profile/user_setting_manager.hpp"
#include "game/progress/record_manager.hpp"

namespace qv {

bool GetZenEnable() { return UserSettingManager::Instance().zenEnable || RecordManager::Instance().injured >= zen_unlock_num; }

bool GetGalaxyEnable() {
    return UserSettingManager::Instance().galaxyModeEnable ||
           RecordManager::Instance().constellation_cnt >= galaxy_unlock_star_num;
}

}  // namespace qv
