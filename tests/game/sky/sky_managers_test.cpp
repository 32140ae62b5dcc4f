/*
 * Checks how clouds, weather and clock act together. A weighted draw picks a code, the code sets
 * flags for sky elements, and activating the flags starts their fades. Adjust then settles
 * conflicts between clouds and weather, and thunder passes on to the clock as darkness. Some tests
 * apply a code directly and others go through Sky(), which needs ConnectSky first. Fades take ten
 * seconds, so the waits are chosen to fall in the middle of one or just past its end.
 */
#include <algorithm>
#include <map>

#include "sky_fixture.hpp"
#include "game/sky/sky_seam.hpp"
#include "game/sky/thunder_flash.hpp"
#include "game/frame/sky.hpp"

namespace qv::test {

using CloudsTest = SkyTest;
using E = SkyCloudManage::Element;

// Counts how often each code occurs, so lists are compared by weight whatever their order.
std::map<int, int> Counts(const std::vector<int>& list) {
    std::map<int, int> counts;
    for (int code : list) ++counts[code];
    return counts;
}

TEST_F(CloudsTest, TheWeightedListsHoldEachCodeByItsWeight) {
    // A code stands in the list once for each unit of its weight, so a plain draw takes 9 with a
    // chance of 60 / 115, about 52 %.
    EXPECT_EQ(Counts(clouds->prop.propList), (std::map<int, int>{{1, 10}, {2, 10}, {3, 10}, {7, 10}, {8, 5}, {9, 60}, {10, 10}}));
    settings->_PerformSavetOn = true;
    clouds->Performance();
    EXPECT_EQ(Counts(clouds->prop.propList), (std::map<int, int>{{1, 5}, {3, 5}, {7, 8}, {8, 2}}));
    EXPECT_EQ(Counts(weather->prop.propList), (std::map<int, int>{{0, 80}, {1, 10}, {2, 10}}));
    // Every start-up sky (the first, and each return from Galaxy) leaves the lists as they were.
    ConnectSky();
    // Several starts in a row, because weights added again without emptying the list would double
    // the counts.
    for (int i = 0; i < 3; ++i) Sky().StartUpSky();
    EXPECT_EQ(Counts(weather->prop.propList), (std::map<int, int>{{0, 80}, {1, 10}, {2, 10}}));
    EXPECT_EQ(Counts(clouds->prop.propList), (std::map<int, int>{{1, 5}, {3, 5}, {7, 8}, {8, 2}}));
}

// After ten equal redraws the same code is taken: from a clear sky about 0.8^11 = 8.6 % of
// forced-different draws stay clear.
TEST_F(CloudsTest, ForcedDifferentDrawsStillRepeatAfterTenRedraws) {
    int repeats = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        // Set back before every draw, so each one starts from a clear sky.
        weather->prop.lastProp = 0;
        repeats += weather->prop.Select(true) == 0;
    }
    // The first draw and ten redraws must all give 0. Over 20000 draws the spread is about 0.002,
    // so the tolerance is five times that.
    EXPECT_NEAR(double(repeats) / kDraws, 0.0859, 0.01);
    WeightedCodes one;
    one.Add(std::array<WeightedCodes::Weight, 1>{{{5, 3}}});
    one.lastProp = 5;
    // With a single code there is nothing different to draw; the limit on redraws is what ends the
    // search.
    EXPECT_EQ(one.Select(true), 5);
}

TEST_F(CloudsTest, TheStartUpSkyIsOvercastShownAtOnceWithoutRain) {
    ConnectSky();
    Sky().StartUpSky();
    EXPECT_EQ(day->now_hour, 8.0f);
    EXPECT_TRUE(clouds->IsOn(E::CloudySky));
    // Exactly one flag is set, so nothing else is shown beside the overcast sky.
    EXPECT_EQ(std::count(clouds->boolList.begin(), clouds->boolList.end(), true), 1);
    EXPECT_NEAR(AlphaOf(E::CloudySky), 0.8f, 0.01f);  // at once
    EXPECT_FALSE(weather->RainOrSnow());
    EXPECT_FALSE(Sky().RainOrSnow());
    settings->_PerformSavetOn = true;
    Sky().StartUpSky();
    EXPECT_EQ(std::count(clouds->boolList.begin(), clouds->boolList.end(), true), 0);
}

TEST_F(CloudsTest, PerformanceSavingClearsAnOvercastSkyAndSwitchingBackChangesNothing) {
    clouds->SelectDefault();
    settings->_PerformSavetOn = true;
    clouds->Performance();
    // The flag drops at once, while the picture takes its ten seconds to fade.
    EXPECT_FALSE(clouds->IsOn(E::CloudySky));
    Seconds(10.5);
    EXPECT_NEAR(AlphaOf(E::CloudySky), 0, 0.01);
    Seconds(1);
    EXPECT_FALSE(Pic(E::CloudySky)->gameObject().activeSelf());  // faded out, then switched off
    clouds->ClearFlags();
    clouds->SetStar();
    clouds->DoActive(false);
    // Switching the saving off keeps the flags as they are; the stars set above stay on.
    settings->_PerformSavetOn = false;
    clouds->Performance();
    EXPECT_TRUE(clouds->IsOn(E::StarView));
    // The heavy sets set nothing while the setting is on.
    settings->_PerformSavetOn = true;
    for (int code : {0, 5, 6, 9, 10}) {
        clouds->ClearFlags();
        clouds->ApplySet(code);
        EXPECT_EQ(std::count(clouds->boolList.begin(), clouds->boolList.end(), true), 0) << code;
    }
}

TEST_F(CloudsTest, ADiceThrowDoesNotAdjustTheSky) {
    ConnectSky();
    // Throws until rain falls on a starry sky: the stars stay, as no adjustment follows a throw.
    bool seen = false;
    // Drawn independently, stars at 10 / 115 and rain at 1 / 10 meet in just under 1 % of throws,
    // so 2000 leave ample room.
    for (int i = 0; i < 2000 && !seen; ++i) {
        Sky().DiceThrow();
        seen = weather->CurrentCode() == SkyWeatherManage::RainCode && clouds->prop.lastProp == 7;
    }
    ASSERT_TRUE(seen);
    EXPECT_TRUE(clouds->IsOn(E::StarView));
    // The next adjusting selection puts the stars out.
    clouds->Adjust();
    EXPECT_FALSE(clouds->IsOn(E::StarView));
}

TEST_F(CloudsTest, ThunderDarkensTheClockAndSnowPutsItOut) {
    day->now_hour = 14;
    clouds->ClearFlags();
    clouds->ApplySet(6);
    // Raises the darkness and publishes thunder and lightning in CurrentSky; setting the flags
    // with code 6 comes first.
    clouds->Adjust();
    EXPECT_TRUE(day->darking);
    EXPECT_TRUE(CurrentSky().thunder);
    EXPECT_TRUE(CurrentSky().lightning);
    Seconds(11);
    EXPECT_EQ(day->now_hour, 0.0f);
    weather->ClearFlags();
    weather->Snow();
    clouds->Adjust();  // no thunder under snow: the darkness lifts
    EXPECT_FALSE(clouds->IsOn(E::ThunderCloudElement));
    EXPECT_FALSE(day->darking);
    Seconds(10.3);
    // Back at the hour from before the thunder, after the usual ten-second slide.
    EXPECT_NEAR(day->now_hour, 14, 0.01);
    EXPECT_EQ(CurrentSky().weather, SkyWeatherManage::SnowCode);
}

TEST_F(CloudsTest, FadesRunTenSecondsAndRepeatedFadesChangeNothing) {
    PicFadableModule* pic = Pic(E::FarThick);
    pic->FadeIn(false);
    Seconds(5);
    // Half of the fade times the full alpha of 0.8 gives 0.4.
    EXPECT_NEAR(AlphaOf(E::FarThick), 0.4f, 0.02f);
    pic->FadeIn(true);  // already shown: no jump
    EXPECT_NEAR(AlphaOf(E::FarThick), 0.4f, 0.02f);
    pic->FadeOut(false);
    Seconds(2);
    pic->FadeIn(false);  // reverses from where the fade is
    // Five seconds in and two out leave a ratio of 0.3, and 0.3 * 0.8 = 0.24. Starting over would
    // show 0 here.
    EXPECT_NEAR(AlphaOf(E::FarThick), 0.24f, 0.02f);
    Pic(E::Fog)->FadeOut(true);
    EXPECT_FALSE(Pic(E::Fog)->show);
    // The material began black, so equality shows that the element follows the background colour
    // of the sky.
    EXPECT_EQ(Pic(E::FarThick)->materials->GetColor("_BackColor"), camera->backgroundColor);
}

TEST_F(CloudsTest, RainThickensWithItsFadeClock) {
    weather->ClearFlags();
    weather->Rain();
    weather->DoActive(false);
    auto* rain = dynamic_cast<FadableParticleModule4RainOrSnow*>(weather->rain.Get());
    ASSERT_NE(rain, nullptr);
    auto* drops = rain->particleSyss[0].Get();
    // The rate is at its full value from the start; the fade works through the limit on particles,
    // 500 times the ratio.
    EXPECT_EQ(drops->emissionRate, 200);
    Seconds(5);
    EXPECT_NEAR(drops->maxParticles, 250, 5);
    Seconds(6);
    EXPECT_EQ(drops->maxParticles, 500);
    EXPECT_EQ(CurrentSky().weather, SkyWeatherManage::RainCode);
    weather->Story1();
    // Stops new drops at once, while the particle limit still falls over ten seconds, back to 250
    // after five.
    EXPECT_EQ(drops->emissionRate, 0);
    Seconds(5);
    EXPECT_NEAR(drops->maxParticles, 250, 5);
}

TEST_F(CloudsTest, AMeteorShowerFiresAfterTenSecondsEveryThreeAndStopsWhenItFades) {
    auto* shower = dynamic_cast<MeteorFadableModule*>(clouds->meteor_view.Get());
    shower->FadeIn(false);
    // Allows any length from 0 to 1, so the direction is straight up plus an offset of at most 1.
    EXPECT_NEAR(glm::length(shower->direct - glm::vec3(0, 1, 0)), 0.5f, 0.5f);
    auto meteors = [this] { return int(engine.FindObjectsOfType<MeteorSpriteController>().size()); };
    Seconds(9.9);
    EXPECT_EQ(meteors(), 0);
    Seconds(0.3);
    EXPECT_EQ(meteors(), 1);
    Seconds(3.1);
    // 13.3 s in: the second meteor was due at 10 + 3 s.
    EXPECT_GE(meteors(), 1);  // the first has gone dark after a second, the second flies
    shower->FadeOut(false);
    // Pending launches are cancelled as the fade begins and not when it ends, so only meteors
    // already flying remain.
    EXPECT_TRUE(shower->tasks.empty());
    Seconds(10);
    EXPECT_EQ(meteors(), 0);
}

TEST_F(CloudsTest, GalaxyAndStoryShowStarsAndGuardAClearSky) {
    ConnectSky();
    Sky().GalaxyMode();
    EXPECT_TRUE(clouds->IsOn(E::StarView));
    EXPECT_EQ(day->target_hour, 20);
    Sky().GuardMode();
    EXPECT_EQ(std::count(clouds->boolList.begin(), clouds->boolList.end(), true), 0);
    EXPECT_EQ(day->target_hour, 15);
    clouds->Story1();
    EXPECT_TRUE(clouds->IsOn(E::StarView));
    // No time has passed since the call, so the story shows its stars without a fade.
    EXPECT_NEAR(AlphaOf(E::StarView), 0.8f, 0.01f);
}

TEST_F(CloudsTest, TheSkyDrawnDependsOnlyOnTheSeed) {
    auto draws = [this] {
        MathUtil4DayWeather::Seed(7);
        // A draw avoids the code before it, so both last codes must start equal as well as the
        // seed.
        clouds->prop.lastProp = weather->prop.lastProp = 0;
        std::vector<int> codes;
        for (int i = 0; i < 30; ++i) {
            clouds->RandomChange();
            weather->RandomChange();
            // Weather codes stay below 10, so each pair packs into a number of its own: clouds 7
            // with rain 1 gives 71.
            codes.push_back(clouds->prop.lastProp * 10 + weather->prop.lastProp);
        }
        return codes;
    };
    EXPECT_EQ(draws(), draws());
}

}  // namespace qv::test

namespace qv::test {

TEST_F(CloudsTest, LightningFlashesNowAndThenAndDiesAway) {
    auto flash = std::make_shared<Material>("Glow");
    auto* lightning = engine.CreateObject("Lightning")->AddComponent<ThunderFlash>();
    lightning->flash = flash;
    int flashes = 0;
    float last = 0;
    for (int frame = 0; frame < 30 * 30; ++frame) {
        engine.Tick(kFrame);
        const float now = flash->GetFloat("_Strength");
        // Counts a jump of more than 1 between frames. While a flash dies away its strength only
        // falls, so it is counted once.
        flashes += now > last + 1;  // a flash starts at full strength
        EXPECT_LE(now, lightning->glow);
        last = now;
    }
    // At the longest gap of 7 s, thirty seconds still hold four flashes.
    EXPECT_GE(flashes, 4);   // one every 2 to 7 s over half a minute
    EXPECT_LE(flashes, 30);
    lightning->gameObject().SetActive(false);
    lightning->gameObject().SetActive(true);
    EXPECT_EQ(flash->GetFloat("_Strength"), 0);  // back on, dark until the next flash
}

}  // namespace qv::test
