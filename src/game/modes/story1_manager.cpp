/*
 * Opens the Story scene with a round reset, then places the bird, sets the state and stops the
 * ambience; the fade and the panels are skipped where the scene has none.
 */
#include "game/modes/story1_manager.hpp"

#include "game/frame/fade_in_out.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/music.hpp"
#include "game/modes/round_reset.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {

void Story1Manager::Start() {
    ResetRound();
    GameUtil::ToStartPot();
    if (FadeInOut* fade = FadeInOut::Instance()) fade->FadeOut(false);
    GameManager::Instance().SetGameState(GameState::Story);
    if (UIManager* ui = UIManager::Current()) ui->StoryModeUI();
    Music().StopAmbience();
}

}  // namespace qv
