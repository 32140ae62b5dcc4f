#pragma once
#include <memory>
#include <string>

namespace qv {

// What the game gives the advertising service once, before any load.
struct RewardVideoSetUp {
    std::string appId;
    std::string appName;
    bool logging = true;
    bool textureView = true;
};

// One request for a rewarded video.
struct RewardVideoSlot {
    std::string unitId;
    std::string rewardName;
    int rewardAmount = 1;
    std::string userId;
    std::string scenarioId;
    std::string customData;
};

// The load callbacks of one request.
class RewardVideoLoadListener {
public:
    virtual ~RewardVideoLoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad() = 0;
    // The video is on the device and can be shown.
    virtual void OnRewardVideoCached() = 0;
};

// The show callbacks of one shown video.
class RewardVideoShowListener {
public:
    virtual ~RewardVideoShowListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdRenderFail(int code, const std::string& message) = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    // Watched to the end: the only callback that earns the reward.
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoError(int code, const std::string& message) = 0;
    virtual void OnRewardVerify(bool verified) = 0;
    virtual void OnSkippedVideo() = 0;
    // No network of the waterfall could fill the request.
    virtual void OnWaterfallRewardFail(const std::string& message) = 0;
    virtual void OnAdShowFail(int code, const std::string& message) = 0;
};

// The advertising service's rewarded videos, as the game asks for them. The platform layer
// supplies the service; the listeners are kept by the service until their last callback.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    virtual void SetUp(const RewardVideoSetUp& setUp) = 0;
    virtual void LoadRewardVideo(const RewardVideoSlot& slot, std::shared_ptr<RewardVideoLoadListener> listener) = 0;
    // A loaded video can be shown.
    virtual bool IsReady() const = 0;
    virtual void ShowRewardVideo(std::shared_ptr<RewardVideoShowListener> listener) = 0;
    // The price estimate and the network and unit names, for the log.
    virtual std::string Diagnostics() const = 0;

    // The installed service, or the null one.
    static RewardedVideo& Get();
    // Installs video (null puts the null one back); the caller keeps it alive while installed.
    static void Install(RewardedVideo* video);
};

// No advertising service: every load and show fails at once.
class NullRewardedVideo : public RewardedVideo {
public:
    static constexpr int kNoService = -1;

    void SetUp(const RewardVideoSetUp&) override {}
    void LoadRewardVideo(const RewardVideoSlot&, std::shared_ptr<RewardVideoLoadListener> listener) override {
        if (listener) listener->OnError(kNoService, "no advertising service");
    }
    bool IsReady() const override { return false; }
    void ShowRewardVideo(std::shared_ptr<RewardVideoShowListener> listener) override {
        if (listener) listener->OnAdShowFail(kNoService, "no advertising service");
    }
    std::string Diagnostics() const override { return "no advertising service"; }
};

}  // namespace qv
