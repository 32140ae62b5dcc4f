/*
 * Plays a make-believe rewarded video and reports its course to the caller's listeners. Load and
 * show requests only change state and queue named callbacks; Update, run once a frame, delivers
 * the queue and then opens, times, animates or ends the video. Whichever way a video on screen
 * ends, it goes through Finish, which removes the overlay and queues the closing callbacks. A
 * video has to be cached by a load before it can be shown, and each accepted show uses it up.
 */
#include "platform/service/local_rewarded_video.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace qv {

namespace {

constexpr int kOverlayOrder = 1000;

// Captions take no touches, so a press on a label is left to the button behind it.
Text* Caption(GameObject& o, std::string text, int size) {
    auto* t = o.AddComponent<Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->color = {1, 1, 1, 1};
    t->alignment = TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}

// The button starts hidden; Update switches it on once its press would be accepted.
GameObject* OverlayButton(Engine& engine, const char* name, Transform* parent, glm::vec2 anchor, glm::vec2 offset,
                          const char* label, std::function<void()> press) {
    GameObject* o = CreateUiObjectAt(engine, name, parent, anchor, offset, {260, 110});
    o->AddComponent<Image>()->color = {0.1f, 0.1f, 0.14f, 0.85f};
    o->AddComponent<Button>()->onClick.AddListener(std::move(press));
    GameObject* text = CreateUiObject(engine, "Label", &o->transform());
    text->GetComponent<RectTransform>()->StretchToParent();
    Caption(*text, label, 44);
    o->SetActive(false);
    return o;
}

}  // namespace

LocalRewardedVideo::LocalRewardedVideo(Mode mode, bool finishesByItself)
    : mode_(mode), finishesByItself_(finishesByItself) {}

void LocalRewardedVideo::SetUp(const RewardVideoSetUp& setUp) {
    setUp_ = true;
    Log::Info("rewarded videos: the local service for " + setUp.appName + " (" + std::string(NameOf(mode_)) + ")");
}

// Calls are delivered in the order queued, by the next Update to start. One queued from inside a
// callback therefore waits for the following frame.
void LocalRewardedVideo::Later(std::string name, std::function<void()> call) {
    due_.emplace_back(std::move(name), std::move(call));
}

void LocalRewardedVideo::LoadRewardVideo(const RewardVideoSlot& slot,
                                         std::shared_ptr<RewardVideoLoadListener> listener) {
    if (!listener) return;
    unitId_ = slot.unitId;
    if (!setUp_) {
        Later("load error", [listener] { listener->OnError(kNotReadyCode, "the service is not set up"); });
        return;
    }
    // A video that never arrives: the load simply never answers, as a network that holds it.
    if (mode_ == Mode::NeverReady) return;
    Later("loaded", [listener] { listener->OnRewardVideoAdLoad(); });
    Later("cached", [this, listener] {
        // Set only here, so IsReady turns true with this callback and not at the load request. It
        // comes before the listener is told, so the listener may show the video at once.
        cached_ = true;
        listener->OnRewardVideoCached();
    });
}

void LocalRewardedVideo::ShowRewardVideo(std::shared_ptr<RewardVideoShowListener> listener) {
    if (!listener) return;
    // A request made while another video is up fails too, and leaves any cached video in place.
    if (shown_ || !cached_) {
        Later("show failed", [listener] { listener->OnAdShowFail(kNotReadyCode, "no video is ready"); });
        return;
    }
    // The cached video is spent even when the mode makes this show fail, so another try needs a
    // new load.
    cached_ = false;
    switch (mode_) {
        case Mode::RenderFail:
            Later("render failed", [listener] { listener->OnAdRenderFail(kRenderFailCode, "the video cannot be drawn"); });
            return;
        case Mode::FillFail:
            Later("fill failed", [listener] { listener->OnWaterfallRewardFail("no network filled the request"); });
            return;
        case Mode::ShowFail:
            Later("show failed", [listener] { listener->OnAdShowFail(kShowFailCode, "the video cannot be shown"); });
            return;
        // The skip and video-error modes also pass here: their faults come later, timed by Update.
        default:
            break;
    }
    // From here showing() is true, though the overlay is built by Update. A show requested between
    // frames gets OnAdShow just before the overlay opens; one requested inside a callback gets the
    // overlay in that same frame and OnAdShow in the next.
    shown_ = listener;
    opened_ = ended_ = false;
    Later("shown", [listener] { listener->OnAdShow(); });
}

std::string LocalRewardedVideo::Diagnostics() const {
    return "network local, unit " + unitId_ + ", price estimate 0";
}

void LocalRewardedVideo::Open(Engine& engine) {
    opened_ = true;
    // Playing time counts from the opening of the overlay, not from the show request.
    startedAt_ = now_;
    GameObject* canvas = engine.CreateObject("RewardedVideoOverlay");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>()->sortingOrder = kOverlayOrder;
    canvas->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
    GameObject* screen = CreateUiObject(engine, "Screen", &canvas->transform());
    screen->GetComponent<RectTransform>()->StretchToParent();
    // The screen takes every touch, so nothing under the video can be pressed.
    screen->AddComponent<Image>()->color = {0.02f, 0.02f, 0.05f, 1};
    // The card keeps to the middle of the screen in either orientation.
    GameObject* card = CreateUiObject(engine, "Card", &screen->transform());
    auto* cardRect = card->GetComponent<RectTransform>();
    // With no extra size the card fills the span between its anchors: 648 by 960 on the 1080 by
    // 1920 reference screen.
    cardRect->anchorMin = {0.2f, 0.25f};
    cardRect->anchorMax = {0.8f, 0.75f};
    cardRect->sizeDelta = {0, 0};
    cardRect->SetAnchoredPosition({0, 0});
    auto* cardImage = card->AddComponent<Image>();
    cardImage->cornerRadius = 60;
    cardImage->raycastTarget = false;
    GameObject* title = CreateUiObject(engine, "Title", &card->transform());
    title->GetComponent<RectTransform>()->StretchToParent();
    Caption(*title, "Quelvar", 96);
    GameObject* count = CreateUiObjectAt(engine, "CountDown", &screen->transform(), {1, 1}, {-40, -40}, {200, 120});
    countDown_ = Caption(*count, "", 64);
    skipButton_ = OverlayButton(engine, "Skip", &screen->transform(), {0, 1}, {40, -40}, "Skip", [this] { PressSkip(); });
    closeButton_ =
        OverlayButton(engine, "Close", &screen->transform(), {1, 1}, {-40, -40}, "×", [this] { PressClose(); });
    overlay_ = canvas;
    card_ = card;
}

// Queues completion and reward first, then a skip or an error, and the close last in every case.
// The reward is verified only for a completed video.
void LocalRewardedVideo::Finish(bool completed, bool skipped, std::optional<int> errorCode) {
    // Taking the listener out ends showing() at once, before any of the callbacks below is
    // delivered.
    std::shared_ptr<RewardVideoShowListener> listener = std::move(shown_);
    shown_.reset();
    if (GameObject* o = overlay_.Get()) Destroy(o);
    overlay_ = {};
    if (!listener) return;
    if (completed) {
        Later("video completed", [listener] { listener->OnVideoComplete(); });
        Later("reward verified", [listener] { listener->OnRewardVerify(true); });
    }
    if (skipped) Later("skipped", [listener] { listener->OnSkippedVideo(); });
    if (errorCode) Later("video error", [listener, code = *errorCode] { listener->OnVideoError(code, "the video stopped"); });
    Later("closed", [listener] { listener->OnAdClose(); });
}

// The conditions are tested here as well as in the button's visibility, because the method is
// public. The time is that of the last Update.
void LocalRewardedVideo::PressSkip() {
    if (!shown_ || ended_ || now_ - startedAt_ < kSkipAfter) return;
    Finish(false, true, std::nullopt);
}

void LocalRewardedVideo::PressClose() {
    if (!shown_ || !ended_) return;
    Finish(true, false, std::nullopt);
}

void LocalRewardedVideo::Update(Engine& engine) {
    // Unscaled time keeps the video running when the game's own time is slowed or paused.
    now_ = engine.time().unscaledTime;
    // What this frame's callbacks queue waits for a later frame.
    auto due = std::move(due_);
    due_.clear();
    // The loop walks the moved-out list, so a callback that calls Later cannot disturb it.
    for (auto& [name, call] : due) {
        lastCallback_ = name;
        call();
    }
    if (!shown_) return;
    if (!opened_) {
        Open(engine);
        return;
    }
    if (!overlay_.Get()) {
        // The scene went with the video on screen: it ends as a closed, unfinished video.
        Finish(false, false, std::nullopt);
        return;
    }
    const double played = now_ - startedAt_;
    // The order matters after a long frame: if 6 seconds pass at once, the error and skip modes
    // still end their own way and not as a completed video.
    if (mode_ == Mode::VideoError && played >= kErrorAfter) return Finish(false, false, kVideoErrorCode);
    if (mode_ == Mode::Skip && played >= kSkipAfter) return Finish(false, true, std::nullopt);
    if (played >= kLength) ended_ = true;
    if (ended_ && finishesByItself_) return Finish(true, false, std::nullopt);
    if (GameObject* card = card_.Get()) {
        // wave swings between 0 and 1 and the scale between 0.9 and 1. At the start wave is 0.5,
        // which gives a scale of 0.95.
        const float wave = float(0.5 + 0.5 * std::sin(played * 3));
        card->GetComponent<Image>()->color = {0.25f + 0.5f * wave, 0.35f, 0.9f - 0.4f * wave, 1};
        card->transform().SetLocalScale(glm::vec3(0.9f + 0.1f * wave));
    }
    // Rounding up shows 5 at 0.2 seconds and 1 at 4.2; the text is blank from the end on, so 0
    // does not appear.
    if (Text* text = countDown_.Get()) text->text = ended_ ? "" : std::to_string(int(std::ceil(kLength - played)));
    if (GameObject* b = skipButton_.Get()) b->SetActive(!ended_ && played >= kSkipAfter);
    if (GameObject* b = closeButton_.Get()) b->SetActive(ended_);
}

}  // namespace qv
