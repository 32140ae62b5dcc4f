/*
 * Plays the ad service by hand to check what a player gets, or does not get, for a rewarded video:
 * a revive, a level-up, a multiplied haul, straight gems or the crystal ball. Revive and level-up
 * go through the offer panel, the others through an alert that has to be confirmed. Either way the
 * game hands its show listener to the fake service, and the test reports the outcome on it, then
 * the close, then runs two frames before looking at gems and run counters. Those counters live in
 * singletons, so tests set the values they depend on first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/service/rewarded_video.hpp"
#include "game/ads/mediation_ads_manager.hpp"
#include "game/ads/multi_reward_manager.hpp"
#include "game/ads/offer_buttons.hpp"
#include "game/ads/reward_do_manager.hpp"
#include "game/ads/wait_inter_controller.hpp"
#include "game/frame/load_ring_show.hpp"
#include "game/frame/background_init.hpp"
#include "game/progress/coin_manager.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "engine/ui/button.hpp"
#include "game/ui/game_over_ui.hpp"
#include "game/ui/shop_panel_manager.hpp"
#include "game/ui/ui_fixture.hpp"

namespace qv::test {
namespace {

// A service the test drives: every load is cached at once, and a shown video waits for the test
// to end it.
class DrivenVideo : public RewardedVideo {
public:
    // While false, a load gets no callback at all, neither cached nor failed, and IsReady refuses.
    bool ready = true;
    // Sharing ownership keeps the listener alive until the test has ended the video. Null means no
    // video was shown, so it has to be reset before a later check can tell a new video from the
    // last one.
    std::shared_ptr<RewardVideoShowListener> shown;

    void SetUp(const RewardVideoSetUp&) override {}
    void LoadRewardVideo(const RewardVideoSlot&, std::shared_ptr<RewardVideoLoadListener> l) override {
        if (ready) l->OnRewardVideoCached();
    }
    bool IsReady() const override { return ready; }
    void ShowRewardVideo(std::shared_ptr<RewardVideoShowListener> l) override { shown = std::move(l); }
    std::string Diagnostics() const override { return {}; }
};

class OffersTest : public UiTest {
protected:
    DrivenVideo video;

    void SetUp() override {
        // Installed before the base set-up, so whatever that starts already finds this service.
        RewardedVideo::Install(&video);
        UiTest::SetUp();
    }
    // The service is registered by a plain pointer to a member of this fixture, so it is withdrawn
    // before the fixture is destroyed.
    void TearDown() override { RewardedVideo::Install(nullptr); }

    static MediationAdsManager& Ads() { return MediationAdsManager::Instance(); }
    static CurrentPlayRecordManager& Run() { return CurrentPlayRecordManager::Instance(); }
    static int Gems() { return CoinManager::Instance().Coins; }
    GemOrAdsShow& Offer() { return *Ui().gemOrAdsShow.Get(); }
    CancelShow& Message() { return *Ui().cancelShow.Get(); }

    void GameOverWith(int gems) {
        CoinManager::Instance().Coins = gems;
        PlayJourney();
        Die();
        Seconds(0.7);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(Shown(Ui().gameOverUI));
    }
    // The video shown by the offer's video button, then its end as the service reports it.
    void WatchOffer(void (*end)(RewardVideoShowListener&)) {
        Offer().DoAds();
        ASSERT_NE(video.shown, nullptr) << "a video was shown";
        end(*video.shown);
        // The outcome comes before the close, and the two frames let the game act on both before
        // the caller checks anything.
        video.shown->OnAdClose();
        video.shown.reset();
        Tick(2);
    }
};

TEST_F(OffersTest, ARevivePaidByAFinishedVideoTakesNoGems) {
    GameOverWith(250);
    // With 250 gems the 200 gem price is affordable, so a wrong charge would show as 50 left.
    Ads().PrepareAds4Revive();
    ASSERT_TRUE(Offer().IsShown());
    EXPECT_EQ(TextOf(Offer().head), "Revive");
    WatchOffer([](RewardVideoShowListener& l) { l.OnVideoComplete(); });
    EXPECT_TRUE(Game().IsPlaying());
    EXPECT_EQ(Run().revive_cnt, 1);
    EXPECT_EQ(Gems(), 250);
}

TEST_F(OffersTest, AReviveForGemsNeedsTheWholePrice) {
    GameOverWith(199);
    Ads().PrepareAds4Revive();
    Tick();
    // Called directly, past the disabled button, so the handler itself has to refuse the 199 gems.
    Offer().DoGem();
    EXPECT_TRUE(Offer().IsShown()) << "199 gems do not pay 200";
    EXPECT_EQ(Gems(), 199);
    EXPECT_TRUE(Game().IsGameOver());
    EXPECT_FALSE(Offer().gemButton.Get()->GetComponent<Button>()->interactable);

    // The same offer is still open; topping up to 250 makes it payable, and 250 - 200 leaves 50.
    CoinManager::Instance().Coins = 250;
    Tick();
    Offer().DoGem();
    Tick(2);
    EXPECT_EQ(Gems(), 50);
    EXPECT_TRUE(Game().IsPlaying());
}

// Every way a video can fail: no reward, no gems, the panel as it was and the fault's message.
TEST_F(OffersTest, EveryFailedVideoGrantsNothingAndSaysWhy) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*end)(RewardVideoShowListener&);
        const char* head;
        // Null where only the heading is checked.
        const char* message;
    };
    // Codes 7, 8 and 9 differ so that the message shows which callback it came from; the fill
    // failure passes no code, yet one is still expected in its message.
    const Case cases[] = {
        {"skipped", [](RewardVideoShowListener& l) { l.OnSkippedVideo(); }, "Video Ads Skipped", nullptr},
        {"render failed", [](RewardVideoShowListener& l) { l.OnAdRenderFail(7, "x"); }, "Video Ads Failed", "(code:7)"},
        {"video error", [](RewardVideoShowListener& l) { l.OnVideoError(8, "x"); }, "Video Ads Failed", "(code:8)"},
        {"fill failed", [](RewardVideoShowListener& l) { l.OnWaterfallRewardFail("x"); }, "Video Ads Failed",
         "(code:9527)"},
        {"show failed", [](RewardVideoShowListener& l) { l.OnAdShowFail(9, "x"); }, "Video Ads Failed", "(code:9)"},
    };
    // One game over serves all the cases, so a revive or a charge made by one of them would also
    // spoil those after it.
    GameOverWith(250);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ads().PrepareAds4Revive();
        WatchOffer(c.end);
        EXPECT_TRUE(Game().IsGameOver());
        EXPECT_TRUE(Shown(Ui().gameOverUI));
        EXPECT_EQ(Run().revive_cnt, 0);
        EXPECT_EQ(Gems(), 250);
        ASSERT_TRUE(Message().IsShown());
        EXPECT_NE(TextOf(Message().head).find(c.head), std::string::npos) << TextOf(Message().head);
        if (c.message) {
            EXPECT_NE(TextOf(Message().msg).find(c.message), std::string::npos) << TextOf(Message().msg);
        }
        // Closed so that the next case cannot pass on this message still being open.
        Message().Close();
    }
}

TEST_F(OffersTest, AVideoThatIsNotReadySaysSoAndAsksForANewOne) {
    GameOverWith(250);
    // Turned off only once the run is over, so loads made before this were reported as cached.
    video.ready = false;
    Ads().PrepareAds4Revive();
    Offer().DoAds();
    Tick();
    EXPECT_EQ(video.shown, nullptr);
    ASSERT_TRUE(Message().IsShown());
    EXPECT_NE(TextOf(Message().msg).find("(code:load_not_ready)"), std::string::npos);
    EXPECT_TRUE(Game().IsGameOver());
}

TEST_F(OffersTest, TheLastOfferBeforeTheVideoIsTheOnePaid) {
    GameOverWith(250);
    Ads().PrepareAds4Revive();
    Offer().DoCancel();
    Ads().PrepareAds4LevelUP();
    // Read after the offer is prepared, so the 10 levels can only come from the video.
    const int level = Run()._addLevel;
    WatchOffer([](RewardVideoShowListener& l) { l.OnVideoComplete(); });
    EXPECT_EQ(Run()._addLevel, level + 10) << "the level-up was granted";
    EXPECT_EQ(Run().revive_cnt, 0) << "the revive was not";
    EXPECT_TRUE(Game().IsGameOver());
}

TEST_F(OffersTest, AMultipliedHaulPaysTheDifference) {
    GameOverWith(100);
    MultiRewardManager& multi = *MultiRewardManager::Instance();
    // 12 times 3 makes 36, of which 24 are new: 100 + 24 = 124, where paying the whole 36 would
    // give 136.
    Run().collect = 12;
    multi.multi = 3;
    multi.ShowMultiButton(true);
    Ads().PrepareAds4showMultiRewardedVideo();
    ASSERT_TRUE(Ui().alertShow.Get()->IsShown());
    Ui().alertShow.Get()->Confirm();
    video.shown->OnVideoComplete();
    video.shown->OnAdClose();
    Tick(2);
    EXPECT_EQ(Run().collect, 36);
    EXPECT_EQ(Gems(), 124);
    EXPECT_FALSE(multi.multiButton.Get()->gameObject().activeSelf());
}

TEST_F(OffersTest, TheMultiplyButtonIsOfferedOnlyToARunWithGemsOnceAndNeverWithoutAds) {
    GameOverWith(0);
    MultiRewardManager& multi = *MultiRewardManager::Instance();
    const auto shown = [&] { return multi.multiButton.Get()->gameObject().activeSelf(); };
    // Hiding and showing the panel makes it decide on the offer again within the same run.
    const auto reopen = [&] {
        Ui().gameOverUI.Get()->SetActive(false);
        Ui().gameOverUI.Get()->SetActive(true);
    };
    EXPECT_FALSE(shown()) << "no gems, no offer";
    EXPECT_FALSE(Run().over_already_multi);

    BackGroundInit::Instance().Test = true;  // test mode always offers 2
    reopen();
    EXPECT_TRUE(shown());
    EXPECT_EQ(multi.multi, 2);
    BackGroundInit::Instance().Test = false;
    reopen();
    EXPECT_FALSE(shown()) << "the offer was made once in this run";

    // With the once-per-run mark cleared and test mode on, the button would appear as it did
    // above, which leaves NoAds as the reason it stays hidden.
    Run().over_already_multi = false;
    BackGroundInit::Instance().Test = true;
    BackGroundInit::Instance().NoAds = true;
    reopen();
    EXPECT_FALSE(shown()) << "NoAds hides it whatever was drawn";
}

// The two straight rewards: a video pays the start-up's gems, once per run at game over, then
// with a cool-down in the shop.
TEST_F(OffersTest, StraightRewardsPayTheirGemsForAFinishedVideo) {
    // Goes the player's way: button, alert, confirm, finished video. The listener is dropped at
    // the end so that the second use has to bring a new one.
    const auto watchThroughAlert = [&](Button& button) {
        button.Press();
        ASSERT_TRUE(Ui().alertShow.Get()->IsShown());
        Ui().alertShow.Get()->Confirm();
        ASSERT_NE(video.shown, nullptr);
        video.shown->OnVideoComplete();
        video.shown->OnAdClose();
        video.shown.reset();
        Tick(2);
    };
    // Starting from 5, the shop reward of 20 gives 25.
    CoinManager::Instance().Coins = 5;
    ShopPanelManager::Instance()->ShowShopPanel();
    engine.FindIncludingInactive("ShopTab1")->GetComponent<Button>()->Press();  // the video rewards
    Tick();
    MoreAdsBtn* more = MoreAdsBtn::Instance();
    ASSERT_NE(more, nullptr);
    watchThroughAlert(*more->_button.Get());
    EXPECT_EQ(Gems(), 25);
    EXPECT_FALSE(more->_button.Get()->interactable) << "the more-gems cool-down runs";

    // Sets the balance back to 0, so the 20 gems below come from the game-over reward alone.
    GameOverWith(0);
    GameOverUI& over = *engine.FindObjectOfType<GameOverUI>(true);
    watchThroughAlert(*over.straightGemBtn.Get()->GetComponent<Button>());
    EXPECT_EQ(Gems(), 20);
    EXPECT_EQ(Run().straight_add_gem_ads, 1);
    EXPECT_FALSE(Shown(over.straightGemBtn)) << "one per run";
}

TEST_F(OffersTest, TheCrystalBallIsOnForItsCoolDown) {
    // The flag is static and outlives a test, so it is cleared before the ball is used.
    HighGemRateBtn::_active_ball = false;
    ShopPanelManager::Instance()->ShowShopPanel();
    engine.FindIncludingInactive("ShopTab1")->GetComponent<Button>()->Press();
    Tick();
    HighGemRateBtn* ball = HighGemRateBtn::Instance();
    ASSERT_NE(ball, nullptr);
    ball->_button.Get()->Press();
    ASSERT_TRUE(Ui().alertShow.Get()->IsShown());
    Ui().alertShow.Get()->Confirm();
    ASSERT_NE(video.shown, nullptr);
    video.shown->OnVideoComplete();
    video.shown->OnAdClose();
    Tick(2);
    EXPECT_TRUE(HighGemRateBtn::_active_ball);
    EXPECT_TRUE(ball->_Glow.Get()->activeSelf());
    EXPECT_FALSE(ball->_button.Get()->interactable);
    // One second past the cool-down, when the effect has ended and the button can be pressed
    // again.
    Seconds(HighGemRateBtn::kCool + 1);
    EXPECT_FALSE(HighGemRateBtn::_active_ball);
    EXPECT_TRUE(ball->_button.Get()->interactable);
}

TEST_F(OffersTest, TouchesBesideTheOfferSendRingsAtMostEveryTenthOfASecond) {
    GameOverWith(0);
    Ads().PrepareAds4Revive();
    auto* area = Offer().GetComponent<WaitInterController>();
    ASSERT_NE(area, nullptr);
    const auto rings = [&] { return Offer().gameObject().GetComponentsInChildren<LoadRingShow>().size(); };
    // The limit goes by the time in the event, so no frames are needed: 10.05 is 0.05 s after the
    // first press and adds no ring, 10.2 is 0.2 s after it and does. With no frame in between, the
    // first ring is still there to be counted.
    PointerEventData press;
    press.time = 10;
    area->OnPointerDown(press);
    press.time = 10.05;
    area->OnPointerDown(press);
    EXPECT_EQ(rings(), 1u);
    press.time = 10.2;
    area->OnPointerDown(press);
    EXPECT_EQ(rings(), 2u);
}

}  // namespace
}  // namespace qv::test
