#include "game/modes/round_reset.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.hpp"
#include "game/frame/music.hpp"
#include "game/frame/sky.hpp"
#include "game/flight/camera_view_controller.hpp"
#include "game/frame/fade_in_out.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/pause_manager.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/galaxy/galaxy_manager.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/world/game_world_manager.hpp"

namespace qv {

// The order matters: the cached objects go first so every later step finds this scene's, and
// the forced resume comes before the fade, which runs in game time. The pools are not cleared:
// their stored instances, the last scene's sky among them (taken back at its unloading), are
// clean and serve this scene, so a new round does not build its sky again while flying.
void ResetRound() {
    GameUtil::ForgetCached();
    if (GameObject* bird = GameUtil::GetPlayer()) GameUtil::startPos = glm::vec2(bird->transform().position());
    // The world manager's start step (looked up: a test scene may run without one); the
    // companion birds are cleared.
    if (auto* world = Engine::Current().FindObjectOfType<GameWorldManager>(true)) world->StartDo();
    if (GameObject* holder = GameUtil::GetHolder()) ObjectHolder::Clean(holder);
    if (CameraViewController* view = CameraViewController::Instance()) view->Reset();
    CurrentPlayRecordManager::Instance().Reset();
    PauseManager::Instance().NoPauseForce();
    if (FadeInOut* fade = FadeInOut::Instance()) fade->FadeOut(false);
    Music().ResumeRound();
    // The round score and the heat-score display clear; the galaxy manager's object comes back on.
    if (auto* galaxies = Engine::Current().FindObjectOfType<GalaxyManager>(true)) galaxies->gameObject().SetActive(true);
    if (!GameManager::Instance().IsMainEntry()) {
        if (GameObject* cameraHolder = GameUtil::GetCameraHolder()) cameraHolder->transform().SetRotation(glm::quat(1, 0, 0, 0));
    }
    Sky().ResumeClock();
}

void EnterRound() {
    GameUtil::ToStartPot();
    ResetRound();
}

}  // namespace qv
