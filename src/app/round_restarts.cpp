/*
 * Follows the rounds of one mode frame by frame and restarts a finished one after a delay.
 * FrameDone counts play time, notes when game over began and calls Restart once the wait is up.
 * The flag roundUnderWay_ lets each game over trigger one restart only.
 */
#include "app/round_restarts.hpp"

#include "engine/core/engine.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/mode_table.hpp"
#include "game/frame/scene_const.hpp"
#include "game/progress/round_commit.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {

RoundRestarts::RoundRestarts(const ModeRow& mode, std::optional<int> maxRounds) : mode_(mode), maxRounds_(maxRounds) {}

void RoundRestarts::FrameDone(Engine& engine) {
    if (engine.activeSceneIndex() != mode_.scene) return;
    GameManager* game = GameManager::instance();
    if (!game) return;
    if (game->IsInPlay()) {
        // Only the first round is counted here; later ones are counted as they are restarted.
        if (rounds_ == 0) rounds_ = 1;
        roundUnderWay_ = true;
        playSeconds_ += engine.time().deltaTime;
    }
    // Until the restarted round plays, the last one's game over is still showing.
    if (!game->IsGameOver() || !roundUnderWay_) {
        overSince_.reset();
        return;
    }
    // With a maximum of 2, the second game over finds rounds_ at 2 and finishes at once, without
    // the wait.
    if (maxRounds_ && rounds_ >= *maxRounds_) {
        finished_ = true;
        return;
    }
    // Real time: the game-over panel may stop the game's clock.
    if (!overSince_) overSince_ = engine.time().unscaledTime;
    if (engine.time().unscaledTime - *overSince_ < kRestartAfter) return;
    overSince_.reset();
    roundUnderWay_ = false;
    ++rounds_;
    Restart();
}

void RoundRestarts::Restart() {
    UIManager* ui = UIManager::Current();
    if (mode_.scene == SceneConst::voyage && ui) {
        ui->RestartBtn();
        return;
    }
    RoundCommit::Commit();
    GameManager::instance()->StartMode(mode_);
}

}  // namespace qv
