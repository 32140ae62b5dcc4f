/*
 * Drives the local rewarded video frame by frame and compares the callbacks it makes with the
 * expected list, in order. The fixture's engine supplies the time, and one listener records both
 * loading and showing. Callbacks arrive during Update, not inside the load or show call, so every
 * test runs some frames before it looks for them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "platform/service/local_rewarded_video.hpp"

namespace qv::test {
namespace {

// Writes down every callback, with the frame it arrived on.
struct Heard : RewardVideoLoadListener, RewardVideoShowListener {
    // One list serves both listener interfaces, so a comparison also checks the order between load
    // and show callbacks.
    std::vector<std::string> calls;
    void OnError(int, const std::string&) override { calls.push_back("load error"); }
    void OnRewardVideoAdLoad() override { calls.push_back("loaded"); }
    void OnRewardVideoCached() override { calls.push_back("cached"); }
    void OnAdShow() override { calls.push_back("shown"); }
    void OnAdRenderFail(int, const std::string&) override { calls.push_back("render failed"); }
    void OnAdVideoBarClick() override { calls.push_back("bar clicked"); }
    void OnAdClose() override { calls.push_back("closed"); }
    void OnVideoComplete() override { calls.push_back("completed"); }
    void OnVideoError(int, const std::string&) override { calls.push_back("video error"); }
    void OnRewardVerify(bool) override { calls.push_back("verified"); }
    void OnSkippedVideo() override { calls.push_back("skipped"); }
    void OnWaterfallRewardFail(const std::string&) override { calls.push_back("fill failed"); }
    void OnAdShowFail(int, const std::string&) override { calls.push_back("show failed"); }
};

using Mode = LocalRewardedVideo::Mode;
using Calls = std::vector<std::string>;

class LocalVideoTest : public ::testing::Test {
protected:
    Engine engine;
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();

    void Frames(LocalRewardedVideo& video, double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.1 seconds gives int(3.5), so 3 frames, and 1
        // second gives 30.
        for (int i = 0; i < int(seconds * 30 + 0.5); ++i) {
            engine.Tick(1.0 / 30);
            video.Update(engine);
        }
    }
    // Set up, loaded and shown; what the service says until the video is long over.
    Calls Watch(Mode mode, bool finishesByItself = true) {
        LocalRewardedVideo video(mode, finishesByItself);
        video.SetUp({"app", "Quelvar", true, true});
        video.LoadRewardVideo({}, heard);
        EXPECT_TRUE(heard->calls.empty()) << "nothing is called back at once";
        Frames(video, 0.1);
        // NeverReady expects no callbacks at all, so the show is skipped when nothing is ready;
        // showing anyway would mix in the failure that ShowingWithNothingLoadedFailsOnALaterFrame
        // covers.
        if (video.IsReady()) video.ShowRewardVideo(heard);
        // The extra second leaves room for the closing callbacks after the video's full length.
        Frames(video, LocalRewardedVideo::kLength + 1);
        return heard->calls;
    }
};

TEST_F(LocalVideoTest, EachModeCallsBackAsItsServiceWould) {
    const struct {
        Mode mode;
        Calls calls;
    } cases[] = {
        {Mode::Ok, {"loaded", "cached", "shown", "completed", "verified", "closed"}},
        {Mode::NoAds, {"loaded", "cached", "shown", "completed", "verified", "closed"}},
        {Mode::NeverReady, {}},
        {Mode::RenderFail, {"loaded", "cached", "render failed"}},
        {Mode::Skip, {"loaded", "cached", "shown", "skipped", "closed"}},
        {Mode::FillFail, {"loaded", "cached", "fill failed"}},
        {Mode::ShowFail, {"loaded", "cached", "show failed"}},
        {Mode::VideoError, {"loaded", "cached", "shown", "video error", "closed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(LocalRewardedVideo::NameOf(c.mode)));
        // All cases share the fixture's listener, and Watch expects an empty list before its first
        // frame, so the calls of the case before must go.
        heard->calls.clear();
        EXPECT_EQ(Watch(c.mode), c.calls);
    }
}

TEST_F(LocalVideoTest, AWindowedVideoWaitsForItsCloseAndSkipsOnlyAfterTwoSeconds) {
    // With false the video does not finish by itself, so the test has to press the close.
    LocalRewardedVideo video(Mode::Ok, false);
    video.SetUp({});
    video.LoadRewardVideo({}, heard);
    Frames(video, 0.1);
    video.ShowRewardVideo(heard);
    Frames(video, 1);
    // Only about one second has been shown here, less than the two that a skip needs, so no
    // "skipped" may appear below.
    video.PressSkip();
    Frames(video, LocalRewardedVideo::kLength + 1);
    EXPECT_TRUE(video.showing()) << "the early skip did nothing and the close waits for the player";
    EXPECT_EQ(heard->calls, (Calls{"loaded", "cached", "shown"}));
    video.PressClose();
    // The close is checked after 3 more frames, which give the video its Updates to report it.
    Frames(video, 0.1);
    EXPECT_FALSE(video.showing());
    EXPECT_EQ(heard->calls.back(), "closed");
    EXPECT_FALSE(video.IsReady()) << "a shown video is used up";
}

TEST_F(LocalVideoTest, ShowingWithNothingLoadedFailsOnALaterFrame) {
    LocalRewardedVideo video(Mode::Ok, true);
    video.SetUp({});
    // No LoadRewardVideo comes first, so even in Ok mode the show must fail, and the list must
    // still be empty right after the call.
    video.ShowRewardVideo(heard);
    EXPECT_TRUE(heard->calls.empty());
    Frames(video, 0.1);
    EXPECT_EQ(heard->calls, (Calls{"show failed"}));
}

TEST(LocalVideoModes, NamesRoundTripAndUnknownNamesAreRefused) {
    for (const char* name : {"ok", "never-ready", "render-fail", "skip", "fill-fail", "show-fail", "video-error", "no-ads"}) {
        const auto mode = LocalRewardedVideo::ModeNamed(name);
        // ASSERT rather than EXPECT, because the next line dereferences mode.
        ASSERT_TRUE(mode) << name;
        EXPECT_EQ(LocalRewardedVideo::NameOf(*mode), name);
    }
    EXPECT_FALSE(LocalRewardedVideo::ModeNamed("sometimes"));
}

}  // namespace
}  // namespace qv::test
