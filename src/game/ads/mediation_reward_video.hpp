#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/service/rewarded_video.hpp"

namespace qv {

// The account settings of the advertising service.
struct MediationAdsConst {
    static constexpr const char* APP_ID = "quelvar-desktop";
    static constexpr const char* NORMAL_CODE = "quelvar-rewarded";
};

// On the next frame, the failed-video dialog with the service's code.
void adsError(int errCode);
// On the next frame, the failed-video dialog with a code in words ("load_not_ready").
void adsError(const std::string& code);

// The one rewarded video all offers share: its load state and the reward its next showing pays.
class MediationRewardVideo : public std::enable_shared_from_this<MediationRewardVideo> {
public:
    using Task = std::function<void()>;

    std::string unitId;
    Task adsCompleteTask;
    bool rewardVideoAdLoadSuccess = false;
    // The service's video on screen; let go when it closes.
    std::shared_ptr<RewardVideoShowListener> rewardAd;

    explicit MediationRewardVideo(std::string unit) : unitId(std::move(unit)) {}

    void LoadRewardAd();
    void ShowRewardAd();
    void InnerShow();

    // Everything the game has been paid by finished videos (for the state dump).
    int rewardsGranted = 0;
    std::string lastCallback;
};

// The load callbacks of one request.
class RewardVideoAdListener : public RewardVideoLoadListener {
public:
    explicit RewardVideoAdListener(std::weak_ptr<MediationRewardVideo> video) : rewardVideo(std::move(video)) {}
    std::weak_ptr<MediationRewardVideo> rewardVideo;

    void OnError(int code, const std::string& message) override;
    void OnRewardVideoAdLoad() override;
    void OnRewardVideoCached() override;
};

// The show callbacks of one shown video; its reward was taken when it was shown.
class RewardAdInteractionListener : public RewardVideoShowListener {
public:
    RewardAdInteractionListener(std::weak_ptr<MediationRewardVideo> video, MediationRewardVideo::Task task)
        : ads(std::move(video)), adsCompleteTask(std::move(task)) {}
    std::weak_ptr<MediationRewardVideo> ads;
    MediationRewardVideo::Task adsCompleteTask;

    void OnAdShow() override;
    void OnAdRenderFail(int code, const std::string& message) override;
    void OnAdVideoBarClick() override;
    void OnAdClose() override;
    void OnVideoComplete() override;
    void OnVideoError(int code, const std::string& message) override;
    void OnRewardVerify(bool verified) override;
    void OnSkippedVideo() override;
    void OnWaterfallRewardFail(const std::string& message) override;
    void OnAdShowFail(int code, const std::string& message) override;

private:
    void Note(const std::string& what);
};

}  // namespace qv
