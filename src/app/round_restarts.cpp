#include "app/round_restarts.hpp"

#include "engine/core/engine.hpp"
#include "game/frame/game_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {

RoundRestarts::RoundRestarts(int scene, std::optional<int> maxRounds) : scene_(scene), maxRounds_(maxRounds) {}

void RoundRestarts::FrameDone(Engine& engine) {
    if (engine.activeSceneIndex() != scene_) return;
    GameManager* game = GameManager::instance();
    if (!game) return;
    if (game->IsPlaying()) {
        if (rounds_ == 0) rounds_ = 1;
        roundUnderWay_ = true;
        playSeconds_ += engine.time().deltaTime;
    }
    // Until the restarted round plays, the last one's game over is still showing.
    if (!game->IsGameOver() || !roundUnderWay_) {
        overSince_.reset();
        return;
    }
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
    if (UIManager* ui = UIManager::Current()) ui->RestartBtn();
    else game->StartGamePlay();
}

}  // namespace qv
