#pragma once
#include <functional>
#include <memory>

#include "game/ads/mediation_reward_video.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// The link to the advertising service: sets it up, keeps the one shared video loaded and binds
// the offer buttons to their handlers. Each handler makes its reward the one the next finished
// video pays, then shows its dialog.
class MediationAdsManager : public MonoSingletion<MediationAdsManager> {
public:
    static constexpr int kRiddlePrice = 10, kGalaxyPrice = 100, kLevelUpPrice = 10, kSpecialPrice = 20,
                         kRevivePrice = 200;

    std::shared_ptr<MediationRewardVideo> _normalReward;

    void Start() override;
    void AddLis();

    void PrepareAds4ToRiddle();
    void PrepareAds4NewGalaxy();
    void PrepareAds4GemCrystalBallVideo();
    void PrepareAds4showMultiRewardedVideo();
    void PrepareAds4LevelUP();
    void PrepareAds4FindSpecial();
    void PrepareAds4Revive();
    // The straight gem rewards of the shop and of the game-over panel.
    void PrepareAds4StraightReward();
    void PrepareAds4StraightRewardGameOver();

private:
    // reward: the kind's identifier (RewardedAdsManager).
    void GemOrVideo(int head, int message, int price, const char* reward);
    void VideoOnly(int head, int message, const char* reward);
};

}  // namespace qv
