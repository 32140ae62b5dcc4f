/*
 * Moves the distance and score of the round in flight into the lifetime records. Commit writes
 * whenever there is such a round, while Checkpoint first compares the live figures with what is
 * recorded and skips the saves when neither has risen.
 */
#include "game/progress/round_commit.hpp"

#include "engine/core/engine.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/progress/record_manager.hpp"
#include "game/progress/round_score_manager.hpp"

namespace qv {

namespace {

bool RoundInFlight() {
    const GameManager* game = GameManager::instance();
    // GameOver counts as in flight because the commit at the end of a round is made once the state
    // has already changed to it.
    if (!game || !(game->IsPlaying() || game->IsGameOver())) return false;
    // A program stopped before the loading scene built the managers has no round and no records.
    Engine& engine = Engine::Current();
    return engine.FindObjectOfType<RecordManager>(true) && engine.FindObjectOfType<RoundScoreManager>(true);
}

}  // namespace

bool RoundCommit::Commit() {
    if (!RoundInFlight()) return false;
    RecordManager& records = RecordManager::Instance();
    records.UpdateDistance(GameUtil::GetDistanceInt());
    records.UpdateScore(RoundScoreManager::Instance().totalScore);
    return true;
}

bool RoundCommit::Checkpoint() {
    if (!RoundInFlight()) return false;
    // With 300 recorded, a distance of 300 is not new, so a score at or below the best then leaves
    // the store untouched.
    const bool newDistance = GameUtil::GetDistanceInt() > CurrentPlayRecordManager::Instance().recorded_distance;
    const bool newScore = RoundScoreManager::Instance().totalScore > RecordManager::Instance().highest_score;
    return (newDistance || newScore) && Commit();
}

}  // namespace qv
