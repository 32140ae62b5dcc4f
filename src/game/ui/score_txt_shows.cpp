/*
 * Turns this play's total score, best combo score and difficulty level into text, read from the
 * managers at each call.
 */
#include "game/ui/score_txt_shows.hpp"

#include "game/frame/game_util.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/progress/round_score_manager.hpp"

namespace qv {

std::string ScoreShow::GetStr() { return std::to_string(RoundScoreManager::Instance().totalScore); }

std::string RoundHighestScoreShow::GetStr() { return std::to_string(RoundScoreManager::Instance().best_contiScore); }

std::string HardLevelShow::GetStr() {
    std::string shown = std::to_string(GameUtil::GetDistanceLevel());
    // With nothing added the level stands alone: level 4 gives "4", not "4 + 0".
    if (const int added = CurrentPlayRecordManager::Instance()._addLevel; added > 0) {
        shown += " + " + std::to_string(added);
    }
    return shown;
}

}  // namespace qv
