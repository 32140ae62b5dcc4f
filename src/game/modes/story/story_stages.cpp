/*
 * Plays the opening dawn as a chain: SetStage leaves a request, the next Update takes it up, and a
 * timer started there requests the following step. The last step removes the seal and has the
 * story manager switch to stage 1.
 */
#include "game/modes/story/story_stages.hpp"

#include "engine/core/engine.hpp"
#include "game/flight/camera_view_controller.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/sky.hpp"
#include "game/modes/story/story1_manager.hpp"

namespace qv {

namespace {

void SwitchOn(const ObjectRef& o) {
    if (GameObject* g = o.Get()) g->SetActive(true);
}

}  // namespace

void StoryStageZero::SetStage(int s) {
    // A request that arrives while the object is off is lost, not kept, so a timer that runs out
    // then ends the chain.
    if (!isActiveAndEnabled()) return;
    stage = s;
}

void StoryStageZero::Later(double seconds, int step) {
    pending_ = AsyncUtil::Delay(seconds, [self = Ref<StoryStageZero>(this), step] {
        if (StoryStageZero* zero = self.Get()) zero->SetStage(step);
    });
}

void StoryStageZero::Update() {
    const int step = stage;
    if (step < 0) return;
    // Cleared before the step runs, so the same request is not taken up again in the next frame.
    stage = -1;
    switch (step) {
        case 1:
            Sky().ForceChangeThenStop(5);
            skyAsked.emplace_back("hold 5");
            if (CameraViewController* view = CameraViewController::Instance()) view->SetView(kDawnView);
            Later(kToStep2, 2);
            break;
        case 2:
            Sky().GraduallyChangeThenStop(6);
            skyAsked.emplace_back("slide 6");
            Later(kToStep3, 3);
            break;
        case 3:
            Sky().SelectDefaultClouds();
            skyAsked.emplace_back("default clouds");
            ThisStageEnd();
            NextStage();
            break;
        default: break;
    }
}

void StoryStageZero::ThisStageEnd() {
    if (GameObject* seal = Seal.Get()) seal->SetActive(false);
}

void StoryStageZero::NextStage() {
    Story1Manager* manager = Story1Manager::Instance();
    if (!manager) return;
    GameObject* end = End.Get();
    GameObject* next = manager->stages.size() > 1 ? manager->stages[1].Get() : nullptr;
    // Done before Stage(1), so End already hangs under the stage that comes on when the others go
    // off. With fewer than two stages nothing is moved.
    if (end && next) end->transform().SetParent(&next->transform(), true);
    manager->Stage(1);
}

void StoryStageOne::Open1() { SwitchOn(road1); }
void StoryStageOne::Open2() { SwitchOn(road2); }

}  // namespace qv
