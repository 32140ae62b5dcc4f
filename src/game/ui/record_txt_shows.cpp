/*
 * Turns the current counters into text, read afresh from their managers on each call.
 */
#include "game/ui/record_txt_shows.hpp"

#include "game/progress/coin_manager.hpp"
#include "game/progress/current_play_record_manager.hpp"

namespace qv {

std::string CrystalAbtainedShow::GetStr() { return std::to_string(CoinManager::Instance().Coins); }

std::string CurrentGemAbtainedByCollect::GetStr() { return std::to_string(CurrentPlayRecordManager::Instance().collect); }

std::string GhostDestroyShow::GetStr() {
    return std::to_string(CurrentPlayRecordManager::Instance().ghost_destroyed);
}

// field_ picks the member of the live RecordManager; 1500 with the unit " m" gives "1500 m".
std::string RecordCountShow::GetStr() { return std::to_string(RecordManager::Instance().*field_) + unit_; }

}  // namespace qv
