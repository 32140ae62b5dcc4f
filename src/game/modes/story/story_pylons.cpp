/*
 * Runs the story's touch triggers: a pylon raises its event, the big pylon counts touches until it
 * splits its gate, and the road's end closes the story. The gate opens a road at the split, then
 * Update slides its halves apart until a timer clears the flag.
 */
#include "game/modes/story/story_pylons.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/modes/story/story_stages.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/lang_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {

namespace {

constexpr double kEndMessageFor = 4;

bool IsBird(const Collider& other) { return other.gameObject().CompareTag(TagConstant::Player); }

void Show(const ObjectRef& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

}  // namespace

void StoryPylon::OnTriggerEnter(Collider& other) {
    if (!IsBird(other)) return;
    // lit is not tested first, so each entry of the bird raises the event again.
    lit = true;
    touched.Invoke();
}

void StoryBigPylon::OnTriggerEnter(Collider& other) {
    if (!IsBird(other)) return;
    ++health;
    // The split needs one touch more than kSplitAbove. Later touches call Split again, which the
    // gate ignores.
    if (health <= kSplitAbove) return;
    if (GameObject* gate = pylonGate.Get()) {
        if (auto* controller = gate->GetComponent<StoryPylonGate>()) controller->Split();
    }
}

void StoryPylonGate::Split() {
    if (opened) return;
    // opened stays set for good and blocks a second split, while split is set only as long as the
    // halves glide.
    opened = true;
    split = true;
    Show(leftPylon, true);
    Show(rightPylon, true);
    Show(middlePylon, false);
    Show(FlowPos, true);
    FadeInRoad();
    glide_ = AsyncUtil::Delay(kGlideFor, [self = Ref<StoryPylonGate>(this)] {
        if (StoryPylonGate* gate = self.Get()) gate->split = false;
    });
}

void StoryPylonGate::FadeInRoad() {
    if (StoryStageOne* stage = _StoryStageOne.Get()) stage->Open1();
}

void StoryPylonGate::Update() {
    if (!split) return;
    // The upper limit of 1 lets a very long frame land on the target and not beyond it.
    const float share = std::clamp(float(Time::Get().deltaTime), 0.0f, 1.0f);
    auto glide = [share](const ObjectRef& o, float x) {
        GameObject* side = o.Get();
        if (!side) return;
        const glm::vec3 at = side->transform().localPosition();
        // Each frame covers a share of the way left: from 0 towards 10 with a share of 0.1, x
        // becomes 1 and then 1.9. y and z close in on 0 in the same way.
        side->transform().SetLocalPosition(at + (glm::vec3(x, 0, 0) - at) * share);
    };
    glide(leftPylon, -kSideOffset);
    glide(rightPylon, kSideOffset);
}

void StoryRoadEnd::OnTriggerEnter(Collider& other) {
    if (reached || !IsBird(other)) return;
    reached = true;
    if (UIManager* ui = UIManager::Current()) {
        ui->ShowCancelUIWithTitle(LangManager::GetDesc(DescContent::storyEndTitle_10011),
                                  LangManager::GetDesc(DescContent::storyEnd_10012));
    }
    // The job captures nothing, so it does not need this object to last, and it looks up the
    // interface afresh.
    AsyncUtil::Delay(kEndMessageFor, [] {
        if (UIManager* ui = UIManager::Current()) ui->ReturnToMain();
        else GameManager::Instance().ToMain();
    });
}

}  // namespace qv
