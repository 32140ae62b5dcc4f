/*
 * Runs the sky on engine time and checks what it does over long spans. One test samples the clock,
 * cloud code and weather code once a second for thirty minutes and compares two runs built from
 * the same seeds. The other moves the bird away from a piece of scenery until the clouds go off.
 * The long run builds its own world and disconnects the sky before returning, so a second run
 * starts afresh.
 */
#include <vector>

#include "sky_fixture.hpp"
#include "game/sky/sky_seam.hpp"
#include "game/world/cloud_safe_area_box.hpp"
#include "game/world/game_world_manager.hpp"

namespace qv::test {

// The sky over half an hour of play with the world manager's schedule, sampled every second.
struct SkyRun {
    std::vector<float> hours;
    std::vector<int> cloudCodes, weatherCodes;
};

SkyRun HalfAnHour() {
    SkyWorld sky;
    // Both random sources get the same number on every call, before the schedule object exists.
    // Without this the second run would carry on from wherever the first left them, and the two
    // code lists could differ.
    MathUtil4DayWeather::Seed(7);
    RndUtil(7);
    sky.day->now_hour = 8;
    ConnectSky();
    sky.weather->SelectDefault();
    sky.clouds->SelectDefault();
    sky.engine.CreateObject("World")->AddComponent<GameWorldManager>();
    SkyRun run;
    for (int second = 0; second < 30 * 60; ++second) {
        sky.Seconds(1, 0.1);
        run.hours.push_back(sky.day->now_hour);
        run.cloudCodes.push_back(sky.clouds->prop.lastProp);
        run.weatherCodes.push_back(sky.weather->prop.lastProp);
    }
    DisconnectSky();
    return run;
}

int Changes(const std::vector<int>& codes) {
    int changes = 0;
    for (size_t i = 1; i < codes.size(); ++i) changes += codes[i] != codes[i - 1];
    return changes;
}

using SkyScheduleTest = SkyTest;

TEST(SkyHalfHourTest, HalfAnHourWrapsTheClockChangesTheSkyAndRepeatsWithTheSeed) {
    const SkyRun first = HalfAnHour();
    int wraps = 0;
    // Midnight shows as a drop of more than 12 between samples, such as 23.99 to 0.00.
    for (size_t i = 1; i < first.hours.size(); ++i) wraps += first.hours[i] < first.hours[i - 1] - 12;
    EXPECT_EQ(wraps, 1);  // from 8 o'clock, twenty sky hours: past midnight once
    // 8 + 20 = 28, which wraps to 4. At 90 s per sky hour one sample is about 0.011 hours, so 0.05
    // allows some four samples of drift.
    EXPECT_NEAR(first.hours.back(), 4, 0.05);
    EXPECT_GE(Changes(first.cloudCodes), 1);
    EXPECT_GE(Changes(first.weatherCodes), 1);
    // Nothing changes in the first 100 s after start.
    EXPECT_EQ(first.cloudCodes[99], 0);
    EXPECT_EQ(first.weatherCodes[99], 0);
    const SkyRun second = HalfAnHour();
    EXPECT_EQ(first.cloudCodes, second.cloudCodes);
    EXPECT_EQ(first.weatherCodes, second.weatherCodes);
}

TEST_F(SkyScheduleTest, FarFromItsSceneryTheGuardClearsTheSky) {
    ConnectSky();
    clouds->SelectDefault();
    GameObject* scenery = engine.CreateObject("Scenery");
    scenery->AddComponent<CloudSafeAreaBox>();
    bird->transform().SetPosition({6000, 7000, 0});  // 9220 away: still inside
    engine.Tick(kFrame);
    for (int i = 0; i < CloudSafeAreaBox::checkEvery; ++i) engine.Tick(kFrame);
    EXPECT_TRUE(clouds->IsOn(SkyCloudManage::CloudySky));
    bird->transform().SetPosition({7100, 7100, 500});  // 10041 in the x-y plane
    // A whole checkEvery period is run after the move, so that a check falls within it.
    for (int i = 0; i < CloudSafeAreaBox::checkEvery; ++i) engine.Tick(kFrame);
    EXPECT_FALSE(clouds->IsOn(SkyCloudManage::CloudySky));
}

}  // namespace qv::test
