#include "game/progress/current_play_record_tracker.hpp"

#include "game/flight/health_signals.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/progress/record_manager.hpp"
#include "game/progress/round_score_manager.hpp"

namespace qv {

void CurrentPlayRecordTracker::Awake() {
    revived_ = HealthSignals::revived.Add([] { CurrentPlayRecordManager::Instance().UpdateReviveCnt(); });
    stateChanged_ = GameManager::AddGameStateChanged([](GameState state) {
        if (state != GameState::GameOver) return;
        RecordManager& records = RecordManager::Instance();
        records.UpdateDistance(CurrentPlayRecordManager::Instance().fly_distance);
        records.UpdateScore(RoundScoreManager::Instance().totalScore);
    });
}

void CurrentPlayRecordTracker::Update() {
    const GameManager* manager = GameManager::instance();
    if (manager && manager->IsPlaying()) CurrentPlayRecordManager::Instance().UpdateFlyDistance(GameUtil::GetDistanceInt());
}

}  // namespace qv
