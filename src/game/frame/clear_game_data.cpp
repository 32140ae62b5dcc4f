#include "game/frame/clear_game_data.hpp"

#include "game/progress/coin_manager.hpp"
#include "game/progress/record_manager.hpp"
#include "game/progress/upgradable_data_provider.hpp"
#include "game/ui/user_setting_manager.hpp"

namespace qv {

void ClearGameData() {
    RecordManager::Instance().ResetData();
    UpgradableDataProvider::Instance().ResetData();
    UserSettingManager::Instance().ResetData();
    // The mixer takes the new volumes from the settings once the audio mixer manager exists.
    CoinManager::Instance().ResetData();
}

}  // namespace qv
