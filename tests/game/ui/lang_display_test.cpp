/*
 * Checks the text displays of the game: when they refresh, that they follow a change of language,
 * and that they show the values held by their owners. Most tests create displays through the
 * language fixture, switch the language or change an owner's field, run a few frames and read the
 * text back. Three frames is the longest a display may lag behind. A separate table test pins down
 * the rule that decides on which frames a refresh is due.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/frame/background_init.hpp"
#include "game/frame/game_util.hpp"
#include "game/progress/coin_manager.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/progress/record_manager.hpp"
#include "game/progress/round_score_manager.hpp"
#include "game/profile/upgradable_data_provider.hpp"
#include "game/ui/bird_txt_shows.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/keyed_txt_shows.hpp"
#include "game/ui/record_txt_shows.hpp"
#include "game/ui/score_txt_shows.hpp"
#include "game/ui/shop_txt_shows.hpp"
#include "lang_fixture.hpp"

namespace qv::test {
namespace {

using D = DescContent;

TEST(TxtRefreshRule, PacedByTheGlobalFrameCounter) {
    struct Case {
        int interval, frame;
        bool refresh;
    };
    // A positive interval refreshes when it divides the frame number: with 3, frames 0 and 3 are
    // due, while 301 leaves a remainder of 1 and is not. An interval of 0 is due on frame 0 but
    // not on frame 3. With -1 frames 1 and 7 are both due, but other negative values do not share
    // this: -2 on frame 4 is not.
    for (const Case c : {Case{3, 0, true}, Case{3, 1, false}, Case{3, 2, false}, Case{3, 3, true}, Case{3, 301, false},
                         Case{0, 0, true}, Case{0, 3, false}, Case{-1, 1, true}, Case{-1, 7, true}, Case{1, 5, true},
                         Case{-2, 4, false}}) {
        EXPECT_EQ(BaseTxtUpdateShow::IsRefreshFrame(c.interval, c.frame), c.refresh) << c.interval << " " << c.frame;
    }
}

// Every display of the game, each made as a scene would make it.
class LangDisplayTest : public LangTest {
protected:
    void MakeEveryDisplay() {
        // The tests read entries 0 and 2 by position, so those two must keep their places. A
        // display type is covered by the switching test only if it is in this list.
        shows = {
            MakeShow<CommonLangTxtShow>([](auto& s) { s.descInx = D::startBtn_10005; }),
            MakeShow<GameNameTxtShow>(), MakeShow<GameOverHeadTxtShow>(), MakeShow<GameOverFlyDisTxtShow>(),
            MakeShow<GameOverDestroyTxtShow>(), MakeShow<BirdBottomDesc>(), MakeShow<BirdTitleShow>(),
            MakeShow<BirdDescShow>(), MakeShow<BirdCondShow>([](auto& s) { s.roleType = 3; }),
            MakeShow<PerformanceDesc>(), MakeShow<ViewSetDesc>(), MakeShow<DiceDescLang>(), MakeShow<AdsDescShow>(),
            MakeShow<CrystalBallBtnUI>(), MakeShow<DashButtonUI>(), MakeShow<ShieldButtonUI>(),
            MakeShow<DiceButtonUI>(), MakeShow<ZenButtonUI>(), MakeShow<GalaxyButtonUI>(),
            MakeShow<UpgradeEnegyNeedCntShow>(), MakeShow<UpgradeHealthNeedCntShow>(),
            MakeShow<CrystalAbtainedShow>(), MakeShow<CurrentGemAbtainedByCollect>(), MakeShow<GhostDestroyShow>(),
            MakeShow<BoostCountUpdateShow>(), MakeShow<DashCountShow>(), MakeShow<EnlightPylonCountShow>(),
            MakeShow<FindCompanyCountShow>(), MakeShow<GalaxyCntShow>(), MakeShow<GemFormCntShow>(),
            MakeShow<HistoryDestroyShow>(), MakeShow<InjuredShow>(), MakeShow<LightBallCntShow>(),
            MakeShow<PopCountShow>(), MakeShow<WhiteElfCntShow>(), MakeShow<HighestScoreShow>(),
            MakeShow<MaxDistanceShow>(), MakeShow<TotalDistanceShow>(), MakeShow<ScoreShow>(),
            MakeShow<RoundHighestScoreShow>(), MakeShow<HardLevelShow>(), MakeShow<GemNeed>(),
            MakeShow<ShowRewardMulti>(), MakeShow<CollectShow>(), MakeShow<TestVersionShow>(),
        };
    }
    // Displays whose refresh would still change their text.
    std::vector<std::string> Stale() {
        std::vector<std::string> stale;
        for (BaseTxtUpdateShow* show : shows) {
            // The old text is saved first because Refresh itself changes it. Asking therefore also
            // brings a stale display up to date, so a failure in one round is not reported again
            // in the next. Each entry shows the old and the new text.
            const std::string before = Shown(show);
            if (show->Refresh()) stale.push_back(before + " -> " + Shown(show));
        }
        return stale;
    }

    std::vector<BaseTxtUpdateShow*> shows;
};

TEST_F(LangDisplayTest, SwitchReachesEveryDisplayWithinThreeFrames) {
    MakeEveryDisplay();
    Tick();
    // All displays must be settled before the first switch, or a later failure could come from
    // their creation.
    ASSERT_EQ(Stale(), std::vector<std::string>{});
    EXPECT_EQ(Shown(shows[0]), "tap to start");

    // Switched at any point of the refresh cycle, every display has its new text three frames on.
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(frame);
        // Setting the counter by hand places the switch at a known point of the cycle. Twelve
        // rounds start from each remainder of 3 four times.
        GameUtil::frameCnt = frame;
        // The languages run 1, 2, 0, 1 and so on. Starting from English, which is 0, every round
        // is a real change and none selects the language already shown.
        Select((frame + 1) % LangManager::kLangCount);
        Tick(3);
        EXPECT_EQ(Stale(), std::vector<std::string>{});
    }
    Select(LangManager::kEnglish);
    Tick(3);
    EXPECT_EQ(Shown(shows[0]), "tap to start");
    Select(LangManager::kChinese);
    Tick(3);
    EXPECT_EQ(Shown(shows[0]), "点击开始");
    EXPECT_EQ(Shown(shows[2]), "你的得分");
}

TEST_F(LangDisplayTest, EnabledDisplayShowsTheCurrentTextAtOnce) {
    auto* late = MakeShow<GameOverHeadTxtShow>();
    // This display is inactive while the language changes, so it cannot pick up the new text from
    // its regular refreshes.
    late->gameObject().SetActive(false);
    auto* shown = MakeShow<GameOverFlyDisTxtShow>();
    Tick(2);
    Select(LangManager::kChinese);
    late->gameObject().SetActive(true);
    // No Tick lies between enabling and reading, so the text must come from the enabling itself
    // and not from the paced refresh.
    EXPECT_EQ(Shown(late), "你的得分");  // at once, as it is enabled
    EXPECT_EQ(GameUtil::frameCnt, 0);
    Tick(3);
    EXPECT_EQ(Shown(shown), "飞行距离");
}

TEST_F(LangDisplayTest, GuardNameKeepsItsTextInChinese) {
    auto* guard = MakeShow<CommonLangTxtShow>([](auto& s) { s.descInx = D::modeGuard_10010; });
    Tick();
    ASSERT_EQ(Shown(guard), "guard");
    for (int lang : {LangManager::kChinese, LangManager::kChinese2}) {
        Select(lang);
        // The log is emptied after each switch, so the message found below must come from the
        // language being tested.
        logs.clear();
        Tick(6);
        EXPECT_EQ(Shown(guard), "guard");
        EXPECT_TRUE(Logged("GetDescError10010"));
        // With no text found the display keeps the old one, and lastLang stays at the language
        // that text belongs to instead of moving on to the selected one.
        EXPECT_EQ(guard->lastLang, LangManager::kEnglish);
    }
    // The missing text is logged but does not count as an engine error.
    EXPECT_EQ(engine.errorCount(), 0);
    Select(LangManager::kEnglish);
    Tick(3);
    EXPECT_EQ(guard->lastLang, LangManager::kEnglish);
}

TEST_F(LangDisplayTest, NumbersFillTheirSlotsInEveryLanguage) {
    auto* dice = MakeShow<DiceDescLang>();
    auto* ads = MakeShow<AdsDescShow>();
    auto* price = MakeShow<CommonLangTxtShow>([](auto& s) { s.descInx = D::consumingCoin_60003; });
    const char* dicePrefix[] = {"Use Weather Dice", "使用天气骰子", "使用天氣骰子"};
    for (int lang = 0; lang < LangManager::kLangCount; ++lang) {
        Select(lang);
        Tick(3);
        // The expected text is the current language's template with 10 put in its slot.
        EXPECT_EQ(Shown(dice), LangManager::Fill(LangManager::GetDesc(D::DiceTipMore_300030), 10));
        // Searching backwards from position 0 can only match at the very start, so this is a
        // starts-with check. It proves that the language really changed, which the comparison
        // above cannot do, as both of its sides come from the same source.
        EXPECT_EQ(Shown(dice).rfind(dicePrefix[lang], 0), 0u) << Shown(dice);
        // The spaces around the number are part of the check, so 10 inside a longer number would
        // not pass.
        EXPECT_NE(Shown(dice).find(" 10 "), std::string::npos) << Shown(dice);
        EXPECT_NE(Shown(ads).find(" 20 "), std::string::npos) << Shown(ads);
        EXPECT_NE(Shown(price).find("{0}"), std::string::npos);  // a plain key display leaves the slot to its caller
    }
}

TEST_F(LangDisplayTest, ValueDisplaysFollowTheirOwners) {
    auto* gems = MakeShow<CrystalAbtainedShow>();
    auto* dash = MakeShow<DashButtonUI>();
    auto* level = MakeShow<HardLevelShow>();
    auto* far = MakeShow<MaxDistanceShow>();
    auto* cond = MakeShow<BirdCondShow>([](auto& s) { s.roleType = 1; });
    auto* title = MakeShow<BirdTitleShow>();
    auto* health = MakeShow<UpgradeHealthNeedCntShow>();
    auto* version = MakeShow<TestVersionShow>();
    auto* ball = MakeShow<CrystalBallBtnUI>();
    Tick();
    EXPECT_EQ(Shown(dash), "200 gem");
    EXPECT_EQ(Shown(level), "0");
    EXPECT_EQ(Shown(far), "0 m");
    EXPECT_EQ(Shown(cond), "unlock: total distance above 20km");
    EXPECT_EQ(Shown(title), "White Light Bird");
    // No text is expected here before the top level is reached. The same display reads Max Level
    // once MaxHealth is 3.
    EXPECT_EQ(Shown(health), "");
    EXPECT_EQ(Shown(version), "version 1.0.4.06112007");
    EXPECT_EQ(Shown(ball), "Watch video ads");

    // The fields are set directly, with no purchase and no event, so the displays have to notice
    // the new values on their own refreshes.
    CoinManager::Instance().Coins = 345;
    UpgradableDataProvider::Instance().dash = true;
    UpgradableDataProvider::Instance().MaxHealth = 3;
    // A bonus level is shown beside the base level and not summed with it: 0 and 10 give "0 + 10",
    // while without a bonus only "0" appeared.
    CurrentPlayRecordManager::Instance()._addLevel = 10;
    RecordManager::Instance().max_distance = 1200;
    Settings().role_type = 7;
    BackGroundInit::Instance().Test = true;
    // Unlike the values above, this flag sits on the display itself.
    ball->activeBall = true;
    Tick(3);
    EXPECT_EQ(Shown(gems), "345");
    EXPECT_EQ(Shown(dash), "Got");
    EXPECT_EQ(Shown(level), "0 + 10");
    EXPECT_EQ(Shown(far), "1200 m");
    EXPECT_EQ(Shown(title), "Snow Fairy");
    EXPECT_EQ(Shown(health), "Max Level");
    EXPECT_EQ(Shown(version), "version 1.0.4.06112007 ... test mode");
    EXPECT_EQ(Shown(ball), "Actived");
}

}  // namespace
}  // namespace qv::test
