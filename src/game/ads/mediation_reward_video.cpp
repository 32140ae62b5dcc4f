/*
 * Loads and shows the shared rewarded video and turns the service's callbacks into state, messages
 * and rewards. A video counts as loaded once OnRewardVideoCached sets rewardVideoAdLoadSuccess;
 * InnerShow uses that flag up, hands the service a listener carrying the current reward and queues
 * the next load. The listeners hold the video weakly, so a late callback finds nothing instead of
 * a dead object. Dialogs and rewards wait for the next frame.
 */
#include "game/ads/mediation_reward_video.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scheduler.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/lang_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {

namespace {

using D = DescContent;

// Without an engine the work is dropped, so a callback that arrives when none exists does no harm.
void NextFrame(std::function<void()> fn) {
    if (Engine* engine = Engine::CurrentOrNull()) engine->scheduler().NextFrame(std::move(fn));
}

void ShowMessage(int head, std::string message) {
    NextFrame([head, message = std::move(message)] {
        // The UI is looked up when the frame runs, so the dialog goes to the manager current at
        // that time, or nowhere if there is none.
        if (UIManager* ui = UIManager::Current()) ui->ShowCancelUIWithTitle(LangManager::GetDesc(head), message);
    });
}

RewardVideoSlot SlotFor(const std::string& unitId) {
    return {unitId, "reward", 1, "player", "offer", "quelvar"};
}

}  // namespace

void adsError(int errCode) { adsError(std::to_string(errCode)); }

// The code is appended to the translated text: adsError(40) arrives here as "40" and ends the
// message with " (code:40)".
void adsError(const std::string& code) {
    ShowMessage(D::_700006_ads_fail_title, LangManager::GetDesc(D::_700007_ads_fail_msg) + " (code:" + code + ")");
}

void MediationRewardVideo::LoadRewardAd() {
    Log::Info("load ads");
    // The listeners report to this video only while it lives.
    RewardedVideo::Get().LoadRewardVideo(SlotFor(unitId), std::make_shared<RewardVideoAdListener>(weak_from_this()));
}

void MediationRewardVideo::ShowRewardAd() {
    // The request is not waited for. Unless the cached callback arrives within the call, InnerShow
    // reports "load_not_ready" and the player has to try again later.
    if (!rewardVideoAdLoadSuccess) LoadRewardAd();
    InnerShow();
}

void MediationRewardVideo::InnerShow() {
    // Both must agree: the flag records this object's last cached callback, IsReady the service's
    // own view at this moment.
    if (!rewardVideoAdLoadSuccess || !RewardedVideo::Get().IsReady()) {
        Log::Info("ads: no video is ready to show");
        adsError("load_not_ready");
        return;
    }
    // The listener gets its own copy of the reward, so an offer opened after this point changes
    // adsCompleteTask without changing what the running video pays.
    rewardAd = std::make_shared<RewardAdInteractionListener>(weak_from_this(), adsCompleteTask);
    RewardedVideo::Get().ShowRewardVideo(rewardAd);
    // Cleared so that another showing needs a new cached callback, which the load queued below is
    // meant to bring.
    rewardVideoAdLoadSuccess = false;
    NextFrame([w = weak_from_this()] {
        if (auto video = w.lock()) video->LoadRewardAd();
    });
}

// ---- load callbacks

void RewardVideoAdListener::OnError(int code, const std::string& message) {
    Log::Info("ads load error " + std::to_string(code) + ": " + message);
    // No dialog here, since loads also run without the player asking; if nothing is cached by the
    // next showing, InnerShow tells the player then.
    if (auto video = rewardVideo.lock()) video->lastCallback = "load error";
}

void RewardVideoAdListener::OnRewardVideoAdLoad() {
    Log::Info("ads loaded");
    if (auto video = rewardVideo.lock()) video->lastCallback = "loaded";
}

void RewardVideoAdListener::OnRewardVideoCached() {
    auto video = rewardVideo.lock();
    if (!video) return;
    Log::Info("ads cached " + video->unitId);
    video->lastCallback = "cached";
    video->rewardVideoAdLoadSuccess = true;
}

// ---- show callbacks

void RewardAdInteractionListener::Note(const std::string& what) {
    Log::Info("ads " + what);
    if (auto video = ads.lock()) video->lastCallback = what;
}

void RewardAdInteractionListener::OnAdShow() { Note("shown"); }

void RewardAdInteractionListener::OnAdRenderFail(int code, const std::string& message) {
    Note("render failed: " + message);
    adsError(code);
}

void RewardAdInteractionListener::OnAdVideoBarClick() { Note("bar clicked"); }

void RewardAdInteractionListener::OnAdClose() {
    Note("closed");
    if (auto video = ads.lock()) {
        video->rewardAd.reset();
        video->rewardVideoAdLoadSuccess = false;
    }
}

// This is the callback that pays; OnRewardVerify only records its result. The task is the
// listener's own copy, so it is queued even if the video object is gone. The task in turn calls an
// AsyncDo operation, which queues the actual grant once more.
void RewardAdInteractionListener::OnVideoComplete() {
    Note("video completed");
    if (auto video = ads.lock()) ++video->rewardsGranted;
    if (adsCompleteTask) NextFrame(adsCompleteTask);
}

void RewardAdInteractionListener::OnVideoError(int code, const std::string& message) {
    Note("video error: " + message);
    adsError(code);
}

void RewardAdInteractionListener::OnRewardVerify(bool verified) {
    Note(verified ? "reward verified" : "reward not verified");
}

void RewardAdInteractionListener::OnSkippedVideo() {
    Note("skipped");
    ShowMessage(D::_700010_ads_skip_title, LangManager::GetDesc(D::_700011_ads_skip_msg));
}

void RewardAdInteractionListener::OnWaterfallRewardFail(const std::string& message) {
    Note("fill failed: " + message);
    // The callback brings no code of its own, so a fixed one fills the dialog's code field.
    adsError(9527);
}

void RewardAdInteractionListener::OnAdShowFail(int code, const std::string& message) {
    Note("show failed: " + message);
    adsError(code);
}

}  // namespace qv
