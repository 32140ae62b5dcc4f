#include "game/progress/current_play_record_tracker.hpp"

#include "game/flight/health_signals.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/progress/current_play_record_manager.hpp"

namespace qv {

void CurrentPlayRecordTracker::Awake() {
    revived_ = HealthSignals::revived.Add([] { CurrentPlayRecordManager::Instance().UpdateReviveCnt(); });
}

void CurrentPlayRecordTracker::Update() {
    const GameManager* manager = GameManager::instance();
    if (manager && manager->IsPlaying())
        CurrentPlayRecordManager::Instance().UpdateFlyDistance(GameUtil::GetDistanceInt());
}

}  // namespace qv
