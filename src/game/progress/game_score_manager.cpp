/*
 * Forwards a distance or a galaxy count to the leaderboard service, but drops it silently when no
 * BackGroundInit object is found or its android_or_ios flag is set.
 */
#include "game/progress/game_score_manager.hpp"

#include "engine/service/game_service.hpp"
#include "game/frame/background_init.hpp"

namespace qv {

bool GameScoreManager::Reports() {
    const auto* init = Engine::Current().FindObjectOfType<BackGroundInit>(true);
    return init && !init->android_or_ios;
}

void GameScoreManager::ReportDistance(int dis) {
    if (Reports()) GameService::Get().ReportScore(best_distance, dis);
}

void GameScoreManager::ReportGalaxy(int num) {
    if (Reports()) GameService::Get().ReportScore(most_galaxies, num);
}

}  // namespace qv
