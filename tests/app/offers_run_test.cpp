/*
 * Plays whole headless games up to the game over and checks what the revive offer and the multiply
 * button then do. The fixture's Run lays two hooks over the full game set-up: one fells the bird
 * as soon as the Journey plays, the other polls on the real clock, takes the offer once and notes
 * what it sees in the fixture's members. After the run the tests compare those members, which tell
 * what happened on the way, with the JSON dump, which tells how the run ended. A test with several
 * cases has to renew the fixture before each of them.
 */
#include <optional>
#include <string>

#include "app/game_setup.hpp"
#include "app/headless_fixture.hpp"
#include "app/headless_run.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/multi_reward_manager.hpp"
#include "game/frame/background_init.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/ads/mediation_ads_manager.hpp"
#include "game/flight/sprite_health_manager.hpp"
#include "game/progress/coin_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {
namespace {

// A Journey that ends at once with 250 gems in the account; on the game-over panel the revive
// is taken by video, with the local service in the run's --ads mode.
class OffersRunTest : public HeadlessRunFixture {
protected:
    void SetUp() override {
        HeadlessRunFixture::SetUp();
        options_.seed = 7;
        options_.mode = StartMode::Journey;
        // 750 frames: 25 seconds at the headless step of 1/30 s.
        options_.frames = 30 * 25;
    }

    // The message dialog's head and text, once it shows.
    std::optional<std::pair<std::string, std::string>> message;
    // The bird flew again after the offer (it may fall again later in the run), and the account
    // then (gems gathered later add to it).
    bool flewAgain = false;
    // Stays at -1 when no revive was seen, so it can't be taken for an account that was emptied.
    int coinsOnRevive = -1;

    // Gives back the run's status, 0 for success. The hooks write to the members while RunHeadless
    // is working, so read them only after it returns. With byGems the revive is paid from the
    // account instead of by video.
    int Run(bool byGems = false) {
        const GameSetUp full = GameSetUpFor(options_, input_);
        return RunHeadless(options_, input_, [&, byGems](Engine& engine) {
            full(engine);
            OnceJourneyPlays(engine, [](GameObject& bird, GameObject&) {
                // Set before the hit, so that the account is already full when the offer comes up:
                // 250 covers the price of 200 and leaves 50.
                CoinManager::Instance().Coins = 250;
                bird.GetComponentInChildren<PlayerSpriteHealthManager>(true)->OnDamage(100, {});
            });
            // Game time stops with the game over: the offer is taken on the real clock.
            engine.scheduler().Every(0.5, [this, byGems, step = 0]() mutable {
                UIManager* ui = UIManager::Current();
                // Before the offer is taken the poll waits here for the panel, which also keeps
                // the first flight from counting as a revive below. Afterwards it goes on without
                // the panel, since a revived bird has none.
                if (!ui || !ui->gameOverUI.Get() || !ui->gameOverUI.Get()->activeInHierarchy()) {
                    if (step == 0) return;
                }
                // The step count lives in the lambda and passes 0 only once, so a second fall
                // later in the run is not offered a revive.
                if (step == 0) {
                    // Runs ahead of both ways to pay, so the two differ only in the call below.
                    MediationAdsManager::Instance().PrepareAds4Revive();
                    GemOrAdsShow* offer = ui->gemOrAdsShow.Get();
                    if (byGems) offer->DoGem();
                    else offer->DoAds();
                }
                ++step;
                // Keeps the first reading alone: gems gathered after the revive would otherwise
                // blur the price that was paid.
                if (!flewAgain && GameManager::Instance().IsPlaying()) {
                    flewAgain = true;
                    coinsOnRevive = CoinManager::Instance().Coins;
                }
                // The manager may be missing by now, as only the wait for the offer insists on it.
                // The texts are copied out, because the tests read them after the run; while the
                // dialog stays up each poll writes them anew.
                if (CancelShow* shown = ui ? ui->cancelShow.Get() : nullptr; shown && shown->IsShown()) {
                    message = std::make_pair(shown->head.Get()->text, shown->msg.Get()->text);
                }
            }, TimeKind::Real);
        }, std::nullopt);
    }
};

// The video is the whole price: one reward is granted and the 250 gems are still there when the
// bird flies.
TEST_F(OffersRunTest, AFinishedVideoRevivesAndKeepsTheGems) {
    ASSERT_EQ(Run(), 0);
    const nlohmann::json dump = Dump();
    EXPECT_TRUE(flewAgain);
    EXPECT_EQ(dump["run"]["revive_cnt"], 1);
    EXPECT_EQ(coinsOnRevive, 250);
    EXPECT_EQ(dump["ads"]["rewardsGranted"], 1);
    EXPECT_EQ(dump["ads"]["service"]["mode"], "ok");
    EXPECT_FALSE(message);
}

TEST_F(OffersRunTest, TwoHundredGemsReviveWithoutAVideo) {
    ASSERT_EQ(Run(true), 0);
    const nlohmann::json dump = Dump();
    EXPECT_TRUE(flewAgain);
    EXPECT_EQ(dump["run"]["revive_cnt"], 1);
    // 250 - 200 = 50, read as the bird flies again and not at the end of the run.
    EXPECT_EQ(coinsOnRevive, 50);
    EXPECT_EQ(dump["ads"]["rewardsGranted"], 0);
}

TEST_F(OffersRunTest, TheMultiplyButtonShowsInTestModeButNeverWithoutAds) {
    for (const auto mode : {LocalRewardedVideo::Mode::Ok, LocalRewardedVideo::Mode::NoAds}) {
        const bool noAds = mode == LocalRewardedVideo::Mode::NoAds;
        SCOPED_TRACE(noAds ? "no-ads" : "ok");
        // The framework has already called SetUp once and will call TearDown at the end, so
        // calling them in this order keeps the pairs matched and gives each mode a fresh fixture.
        TearDown();
        SetUp();
        options_.ads = mode;
        // Declared inside the loop, so the button seen in the first mode can't count for the
        // second.
        bool multiplyShown = false;
        const GameSetUp full = GameSetUpFor(options_, input_);
        ASSERT_EQ(RunHeadless(options_, input_, [&](Engine& engine) {
                      full(engine);
                      OnceJourneyPlays(engine, [](GameObject& bird, GameObject&) {
                          BackGroundInit::Instance().Test = true;  // test mode always offers the multiplier
                          CurrentPlayRecordManager::Instance().collect = 12;
                          bird.GetComponentInChildren<PlayerSpriteHealthManager>(true)->OnDamage(100, {});
                      });
                      // Looks on through the whole run and remembers a single sighting, so the
                      // test needn't know when the button appears. The real clock is needed
                      // because game time stops with the game over.
                      engine.scheduler().Every(0.2, [&] {
                          const MultiRewardManager* multi = MultiRewardManager::Instance();
                          // Polling starts before there is a game-over panel, so a missing manager
                          // or button just means not shown yet.
                          const Button* button = multi ? multi->multiButton.Get() : nullptr;
                          if (button && button->gameObject().activeInHierarchy()) multiplyShown = true;
                      }, TimeKind::Real);
                  }, std::nullopt),
                  0);
        EXPECT_EQ(Dump()["gameState"], "GameOver");
        EXPECT_EQ(Dump()["ads"]["noAds"], noAds);
        EXPECT_EQ(multiplyShown, !noAds);
    }
}

// Every fault of the service: the game stays over, no gems go and the fault is told, in English
// and in simplified Chinese.
TEST_F(OffersRunTest, EveryFaultLeavesThePanelAndTheGemsAndSaysWhy) {
    // A code reads the same in both languages; only the skipped video is told in words, so only
    // that row has two different texts.
    const struct {
        const char* mode;
        const char* english;
        const char* chinese;
    } cases[] = {
        {"never-ready", "(code:load_not_ready)", "(code:load_not_ready)"},
        {"render-fail", "(code:40020)", "(code:40020)"},
        {"skip", "Cannot complete the reward", "无法获得奖励"},
        {"fill-fail", "(code:9527)", "(code:9527)"},
        {"show-fail", "(code:40040)", "(code:40040)"},
        {"video-error", "(code:40030)", "(code:40030)"},
    };
    for (const auto& c : cases) {
        // 0 is English and 1 Chinese, which makes twelve runs for the six faults.
        for (int lang : {0, 1}) {
            SCOPED_TRACE(std::string(c.mode) + (lang ? " zh" : " en"));
            TearDown();
            SetUp();
            // ModeNamed gives an optional that is opened unchecked, so each name in the table has
            // to be one it knows.
            options_.ads = *LocalRewardedVideo::ModeNamed(c.mode);
            options_.lang = lang;
            // SetUp leaves these members alone. Without the reset, the message of the case before
            // could pass for this one's.
            message.reset();
            flewAgain = false;
            ASSERT_EQ(Run(), 0);
            const nlohmann::json dump = Dump();
            EXPECT_FALSE(flewAgain);
            EXPECT_EQ(dump["gameState"], "GameOver");
            EXPECT_EQ(dump["run"]["revive_cnt"], 0);
            EXPECT_EQ(dump["coins"], 250);
            // Has to stop the test here, as the next line opens the optional.
            ASSERT_TRUE(message);
            EXPECT_NE(message->second.find(lang ? c.chinese : c.english), std::string::npos) << message->second;
        }
    }
}

}  // namespace
}  // namespace qv
