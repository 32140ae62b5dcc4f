/*
 * Opens the Story scene: the state and round reset come first, then the panels, the bird's form
 * and the night sky, and last the stage given by Cur_Stage. Later stages come on through further
 * calls to Stage.
 */
#include "game/modes/story/story1_manager.hpp"

#include "engine/core/engine.hpp"
#include "game/flight/camera_view_controller.hpp"
#include "game/flight/player_out.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/music.hpp"
#include "game/frame/sky.hpp"
#include "game/modes/round_reset.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/world/game_world_manager.hpp"

namespace qv {

void Story1Manager::Start() {
    GameManager::Instance().SetGameState(GameState::Story);
    EnterRound();
    if (UIManager* ui = UIManager::Current()) ui->StoryModeUI();

    Music().StopAmbience();
    if (CameraViewController* view = CameraViewController::Instance()) view->ChangeBySpeed = false;
    if (GameObject* bird = GameUtil::GetPlayer()) {
        if (auto* form = bird->GetComponentInChildren<PlayerOut>(true)) form->ChangeToElf();
    }
    // Must follow EnterRound, whose reset runs the world manager's start step; the weather and
    // clouds are stopped after that.
    Story1Start();
    Stage(Cur_Stage);
}

// An n outside the list switches every stage off, as 3 does with three stages. Empty handles are
// skipped.
void Story1Manager::Stage(int n) {
    for (size_t i = 0; i < stages.size(); ++i) {
        if (GameObject* stage = stages[i].Get()) stage->SetActive(int(i) == n);
    }
}

void Story1Manager::Story1Start() {
    // Looked up: a scene started without the loading scene has no world manager.
    if (auto* world = Engine::Current().FindObjectOfType<GameWorldManager>(true)) {
        world->StopRunWeather();
        world->StopRunCloud();
    }
    Sky().StoryNight();
}

}  // namespace qv
