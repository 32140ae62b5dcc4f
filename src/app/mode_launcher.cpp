#include "app/mode_launcher.hpp"

#include "engine/core/engine.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/pause_manager.hpp"
#include "game/frame/scene_const.hpp"

namespace qv {

void ModeLauncher::OnFrame() {
    if (launched_ || engine_.activeSceneIndex() != SceneConst::main) return;
    // The menu's state component starts in the scene's first frame; press on the next one.
    if (++menuFrames_ < 2) return;
    launched_ = true;
    GameManager::Instance().StartMode(RowOf(mode_));
    PauseManager::Instance().Pause();
}

}  // namespace qv
