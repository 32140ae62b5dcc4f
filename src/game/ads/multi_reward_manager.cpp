/*
 * Decides, when the panel is enabled, whether the run is offered a gem multiplier, and shows the
 * button and its text accordingly. The run's over_already_multi flag outlasts the draw and blocks
 * a second offer, while multi stays here for the reward to read.
 */
#include "game/ads/multi_reward_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/frame/background_init.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/progress/current_play_record_manager.hpp"

namespace qv {

void MultiRewardManager::OnEnable() { Draw(); }

void MultiRewardManager::Draw() {
    multi = 1;
    CurrentPlayRecordManager& run = CurrentPlayRecordManager::Instance();
    if (run.over_already_multi) {
        ShowMultiButton(false);
        return;
    }
    const BackGroundInit* init = Engine::Current().FindObjectOfType<BackGroundInit>(true);
    bool show = false;
    // A run without gems gets no draw, as multiplying 0 would pay nothing.
    if (run.collect > 0 && RndUtil::Rate100(50)) {
        multi = RndUtil::Rate100(10) ? 3 : 2;
        show = true;
    }
    if (init && init->Test) {
        multi = 2;
        show = true;
    }
    // Set only when an offer came up, so a draw that failed does not use up the run's chance.
    if (show) run.over_already_multi = true;
    ShowMultiButton(show);
    if (GameObject* o = multiText.Get()) {
        if (auto* text = o->GetComponent<Text>()) text->text = "×" + std::to_string(multi);
    }
}

void MultiRewardManager::ShowMultiButton(bool show) {
    Button* button = multiButton.Get();
    if (!button) return;
    const BackGroundInit* init = Engine::Current().FindObjectOfType<BackGroundInit>(true);
    // NoAds overrides the caller, including an offer forced by Test.
    if (init && init->NoAds) show = false;
    // Undoes an earlier MultiButtonDisInteract, so a newly shown button can be pressed.
    button->interactable = true;
    button->gameObject().SetActive(show);
}

void MultiRewardManager::MultiButtonDisInteract() {
    if (Button* button = multiButton.Get()) button->interactable = false;
}

}  // namespace qv
