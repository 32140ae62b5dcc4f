#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/core/handle.hpp"
#include "engine/service/rewarded_video.hpp"

namespace qv {

class Engine;
class Text;

// This machine's advertising service: a load is cached on the next frame and a shown "video" is an
// animated card of its own over the whole screen, with a count-down, a skip button after two
// seconds and a close button at its end. Every callback arrives on a later frame, as a real
// service's would. The mode injects the service's faults.
class LocalRewardedVideo : public RewardedVideo {
public:
    enum class Mode { Ok, NeverReady, RenderFail, Skip, FillFail, ShowFail, VideoError, NoAds };
    static constexpr double kLength = 5, kSkipAfter = 2, kErrorAfter = 1;
    static constexpr int kRenderFailCode = 40020, kVideoErrorCode = 40030, kShowFailCode = 40040,
                         kNotReadyCode = 40050;

    // The modes by their command-line names.
    static std::optional<Mode> ModeNamed(std::string_view name);
    static std::string_view NameOf(Mode mode);
    static std::string ModeNames();

    // finishesByItself: no player will press close (headless), so the video closes at its end.
    LocalRewardedVideo(Mode mode, bool finishesByItself);

    void SetUp(const RewardVideoSetUp& setUp) override;
    void LoadRewardVideo(const RewardVideoSlot& slot, std::shared_ptr<RewardVideoLoadListener> listener) override;
    bool IsReady() const override { return cached_; }
    void ShowRewardVideo(std::shared_ptr<RewardVideoShowListener> listener) override;
    std::string Diagnostics() const override;

    // One frame: the callbacks due are delivered and the video on screen moves on.
    void Update(Engine& engine);
    // The player's buttons on the video.
    void PressSkip();
    void PressClose();

    Mode mode() const { return mode_; }
    bool isSetUp() const { return setUp_; }
    bool showing() const { return bool(shown_); }
    const std::string& lastCallback() const { return lastCallback_; }

private:
    void Later(std::string name, std::function<void()> call);
    void Open(Engine& engine);
    void Finish(bool completed, bool skipped, std::optional<int> errorCode);

    Mode mode_;
    bool finishesByItself_;
    bool setUp_ = false;
    bool cached_ = false;
    std::string unitId_;
    std::vector<std::pair<std::string, std::function<void()>>> due_;
    std::string lastCallback_;

    std::shared_ptr<RewardVideoShowListener> shown_;
    bool opened_ = false;
    bool ended_ = false;
    double startedAt_ = 0, now_ = 0;
    ObjectRef overlay_, card_, skipButton_, closeButton_;
    Ref<Text> countDown_;
};

// Owns the local service for one engine: installs it, moves it on once a frame after the
// frame's routines, and takes it out again when the engine goes.
class LocalRewardedVideoFrames : public EngineSystem {
public:
    LocalRewardedVideoFrames(Engine& engine, LocalRewardedVideo::Mode mode, bool finishesByItself)
        : engine_(engine), video_(mode, finishesByItself) {
        RewardedVideo::Install(&video_);
    }
    ~LocalRewardedVideoFrames() override {
        if (&RewardedVideo::Get() == &video_) RewardedVideo::Install(nullptr);
    }
    void OnFrame() override { video_.Update(engine_); }
    LocalRewardedVideo& video() { return video_; }

private:
    Engine& engine_;
    LocalRewardedVideo video_;
};

}  // namespace qv
