/*
 * Carries out the rewards that the reward table points to. Each AsyncDo operation queues its work
 * for the next frame and looks up the scene objects it needs only then, so nothing found in an
 * earlier frame is used after a scene change. Where the needed object is missing, that part of the
 * reward is skipped.
 */
#include "game/ads/reward_do_manager.hpp"

#include <functional>

#include "engine/core/engine.hpp"
#include "engine/core/scheduler.hpp"
#include "game/ads/multi_reward_manager.hpp"
#include "game/ads/offer_buttons.hpp"
#include "game/flight/skills/pop_controller.hpp"
#include "game/flight/sprite_act_manager.hpp"
#include "game/flight/sprite_health_manager.hpp"
#include "game/frame/background_init.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/music.hpp"
#include "game/progress/coin_manager.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/ui/button_manager.hpp"
#include "game/ui/game_over_ui.hpp"

namespace qv {

namespace {

void NextFrame(std::function<void()> fn) { Engine::Current().scheduler().NextFrame(std::move(fn)); }

template <class T, class Fn>
void WithFound(Fn fn) {
    if (T* found = Engine::Current().FindObjectOfType<T>(true)) fn(*found);
}

// Without a BackGroundInit in the scene, the amount comes from a default-constructed one, so the
// default is written in one place only.
int StraightReward() {
    const BackGroundInit* init = Engine::Current().FindObjectOfType<BackGroundInit>(true);
    return init ? init->StraightReward : BackGroundInit{}.StraightReward;
}

}  // namespace

void RewardDoManager::DoRewardMulti() {
    MultiRewardManager* multi = MultiRewardManager::Instance();
    if (!multi) return;
    CurrentPlayRecordManager& run = CurrentPlayRecordManager::Instance();
    // Kept before collect is overwritten, because the payment below must use the old count. With
    // 30 gems and a multiplier of 3, collect becomes 90 and the account gets 30 * 2 = 60; computed
    // from the new collect it would get 180.
    const int gathered = run.collect;
    run.collect = gathered * multi->multi;
    CoinManager::Instance().AddCoins(gathered * (multi->multi - 1));
    multi->ShowMultiButton(false);
}

// The wisps go first, so the bird does not come back to life among them. Health and movement are
// looked up separately, and a missing one does not stop the other or the music.
void RewardDoManager::DoRevive() {
    PopController::ClearArenaPop();
    GameObject* bird = GameUtil::GetPlayer();
    if (auto* health = bird ? bird->GetComponentInChildren<PlayerSpriteHealthManager>(true) : nullptr) health->Revive();
    Music().PlayMain();
    if (auto* act = bird ? bird->GetComponentInChildren<SpriteActManager>() : nullptr) act->Move(GameUtil::GetUp());
}

void RewardDoManager::AsyncDoMulti() { NextFrame(DoRewardMulti); }

void RewardDoManager::AsyncDoRewardStraight() {
    NextFrame([] {
        // Only the cool-down depends on the button; the gems are paid even when the scene has
        // none.
        if (MoreAdsBtn* button = MoreAdsBtn::Instance()) button->BtnCooling();
        CoinManager::Instance().AddCoins(StraightReward());
    });
}

void RewardDoManager::AsyncDoRewardStraightGameOver() {
    NextFrame([] {
        CurrentPlayRecordManager::Instance().UpdateAdsCnt();
        CoinManager::Instance().AddCoins(StraightReward());
        // Last, so that the panel is refreshed after both the ad count and the coins have changed.
        WithFound<GameOverUI>([](GameOverUI& over) { over.Refresh(); });
    });
}

void RewardDoManager::AsyncDoFindSpecial() {
    NextFrame([] { WithFound<ButtonManager>([](ButtonManager& b) { b.SpecialSuccess(); }); });
}

void RewardDoManager::AsyncDoRevive() { NextFrame(DoRevive); }

void RewardDoManager::AsyncDoDistanceLevelUp() {
    NextFrame([] { WithFound<ButtonManager>([](ButtonManager& b) { b.LevelUpSuccess(); }); });
}

void RewardDoManager::AsyncDoRiddle() {
    NextFrame([] { WithFound<ButtonManager>([](ButtonManager& b) { b.ToRiddleDo(); }); });
}

void RewardDoManager::AsyncDoNewGalaxy() {
    NextFrame([] { WithFound<ButtonManager>([](ButtonManager& b) { b.RandGalaxyDo(); }); });
}

void RewardDoManager::AsyncHighGemRate() {
    NextFrame([] {
        // The cool-down is itself the reward: its callbacks switch the ball on and, at the end,
        // off again.
        if (HighGemRateBtn* ball = HighGemRateBtn::Instance()) ball->BtnBallCooling();
    });
}

}  // namespace qv
