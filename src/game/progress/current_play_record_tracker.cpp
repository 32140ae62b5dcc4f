/*
 * Feeds the run's record from the game loop and decides when the round is committed. Awake
 * subscribes to revives and to the change to GameOver; Update copies the distance on each frame of
 * play and runs the checkpoint timer, which stands still outside play.
 */
#include "game/progress/current_play_record_tracker.hpp"

#include "engine/core/time.hpp"
#include "game/flight/health_signals.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/progress/round_commit.hpp"

namespace qv {

void CurrentPlayRecordTracker::Awake() {
    revived_ = HealthSignals::revived.Add([] { CurrentPlayRecordManager::Instance().UpdateReviveCnt(); });
    gameOver_ = GameManager::AddGameStateChanged([](GameState state) {
        if (state == GameState::GameOver) RoundCommit::Commit();
    });
}

void CurrentPlayRecordTracker::Update() {
    const GameManager* manager = GameManager::instance();
    if (!manager || !manager->IsPlaying()) return;
    CurrentPlayRecordManager::Instance().UpdateFlyDistance(GameUtil::GetDistanceInt());
    sinceCheckpoint_ += Time::Get().deltaTime;
    if (sinceCheckpoint_ < RoundCommit::checkpointSeconds) return;
    // The timer restarts even when the checkpoint finds nothing new to save.
    sinceCheckpoint_ = 0;
    RoundCommit::Checkpoint();
}

}  // namespace qv
