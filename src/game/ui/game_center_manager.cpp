#include "game/ui/game_center_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/service/game_service.hpp"

namespace qv {

void GameCenterManager::Start() {
    Engine::Current().scheduler().After(
        kLogInDelay,
        [self = Ref<GameCenterManager>(this)] {
            if (GameCenterManager* manager = self.Get()) manager->LogIn();
        },
        TimeKind::Real, ObjectRef(&gameObject()));
}

void GameCenterManager::LogIn() {
    if (platformHasService) GameService::Get().Authenticate();
}

void GameCenterManager::ReportScore(int score, const std::string& leaderboardID) {
    GameService& service = GameService::Get();
    if (platformHasService && service.IsAuthenticated()) service.ReportScore(leaderboardID, score);
}

void GameCenterManager::ShowLeaderboard() {
    GameService& service = GameService::Get();
    if (platformHasService && service.IsAuthenticated()) service.ShowLeaderboard();
}

}  // namespace qv
