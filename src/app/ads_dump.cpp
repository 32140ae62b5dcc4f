/*
 * Gathers the advertising state of the running engine into one JSON object for a dump. Two static
 * values go in first, then each source is looked up in turn and adds its keys if it is found. A
 * reader must therefore expect absent keys, not null ones.
 */
#include "app/ads_dump.hpp"

#include "engine/core/engine.hpp"
#include "game/ads/mediation_ads_manager.hpp"
#include "game/ads/multi_reward_manager.hpp"
#include "game/ads/offer_buttons.hpp"
#include "game/ads/rewarded_ads_manager.hpp"
#include "game/frame/background_init.hpp"
#include "platform/service/local_rewarded_video.hpp"

namespace qv {

nlohmann::json AdsDump() {
    Engine* engine = Engine::CurrentOrNull();
    // With no engine the result is JSON null, which differs from an object with few keys.
    if (!engine) return nullptr;
    nlohmann::json ads = {{"crystalBall", HighGemRateBtn::_active_ball}, {"lastReward", RewardedAdsManager::lastReward}};
    if (auto* frames = engine->GetSystem<LocalRewardedVideoFrames>()) {
        const LocalRewardedVideo& service = frames->video();
        ads["service"] = {{"mode", LocalRewardedVideo::NameOf(service.mode())},
                          {"setUp", service.isSetUp()},
                          {"ready", service.IsReady()},
                          {"showing", service.showing()},
                          {"lastCallback", service.lastCallback()}};
    }
    // The manager can exist before its video does, so both are checked; without either, these
    // three keys are left out.
    if (const auto* manager = engine->FindObjectOfType<MediationAdsManager>(true); manager && manager->_normalReward) {
        const MediationRewardVideo& video = *manager->_normalReward;
        ads["loaded"] = video.rewardVideoAdLoadSuccess;
        ads["lastCallback"] = video.lastCallback;
        ads["rewardsGranted"] = video.rewardsGranted;
    }
    if (const auto* init = engine->FindObjectOfType<BackGroundInit>(true)) ads["noAds"] = init->NoAds;
    if (const MultiRewardManager* multi = MultiRewardManager::Instance()) ads["multi"] = multi->multi;
    return ads;
}

}  // namespace qv
