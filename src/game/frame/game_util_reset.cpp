// The scene reset and the bird's carry-over between scenes.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.hpp"
#include "game/flight/camera_view_controller.hpp"
#include "game/frame/fade_in_out.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/pause_manager.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/world/game_world_manager.hpp"
#include "game/world/sky_hooks.hpp"

namespace qv {

// The order matters: the cached objects go first so every later step finds this scene's, and
// the forced resume comes before the fade, which runs in game time. The pools are not cleared:
// their stored instances, the last scene's sky among them (taken back at its unloading), are
// clean and serve this scene, so a new round does not build its sky again while flying.
void GameUtil::Reset() {
    ForgetCached();
    if (GameObject* bird = GetPlayer()) startPos = glm::vec2(bird->transform().position());
    // The world manager's start step (looked up: a test scene may run without one); the
    // companion birds are cleared.
    if (auto* world = Engine::Current().FindObjectOfType<GameWorldManager>(true)) world->StartDo();
    if (GameObject* holder = GetHolder()) ObjectHolder::Clean(holder);
    if (CameraViewController* view = CameraViewController::Instance()) view->Reset();
    CurrentPlayRecordManager::Instance().Reset();
    PauseManager::Instance().NoPauseForce();
    if (FadeInOut* fade = FadeInOut::Instance()) fade->FadeOut(false);
    // The music and the ambient sound resume; the round score and the heat-score display clear;
    // the galaxy manager's object comes back on.
    if (!GameManager::Instance().IsMainEntry()) {
        if (GameObject* cameraHolder = GetCameraHolder()) cameraHolder->transform().SetRotation(glm::quat(1, 0, 0, 0));
    }
    Back2NormalDayTime();
}

void GameUtil::Back2NormalDayTime() {
    // The sky clock runs again.
    SkyHooks::Call(SkyHooks::releaseClock);
}

void GameUtil::TagStart() {
    if (GameObject* bird = GetPlayer()) absStart = bird->transform().position();
}

void GameUtil::ToStartPot() {
    if (GameObject* bird = GetPlayer()) bird->transform().SetPosition(absStart);
}

}  // namespace qv
