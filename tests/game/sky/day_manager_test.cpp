/*
 * Checks the clock of the day and what hangs on it: hourly tables of light, background and
 * intensity, the angle of the sun, and the ten-second slides between hours. Tests set now_hour
 * directly, let the engine tick and read the hour, the sun and the camera back. ChangeFlag marks a
 * slide in progress and StopFlag a held clock. The darkness, galaxy and guard calls build on the
 * same slide, and the first two also remember an hour to return to.
 */
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "sky_fixture.hpp"

namespace qv::test {

using DayTest = SkyTest;

TEST_F(DayTest, TheTablesFollowThePartsOfTheDay) {
    struct Row {
        int hour;
        glm::vec4 sun, back;
        float intensity;
    };
    // Each pair gives the first and the last hour of a part of the day, so a boundary moved by one
    // hour fails. Entry 24 repeats the night, so an hour between 23 and 24 has something to blend
    // with.
    const Row rows[] = {
        {0, day->NightLight, day->NightBackgroud, 0.3f},   {4, day->NightLight, day->NightBackgroud, 0.3f},
        {5, day->DawnLight, day->DawnBackgroud, 0.5f},     {7, day->DawnLight, day->DawnBackgroud, 0.5f},
        {8, day->DayLight, day->DayBackgroud, 0.8f},       {17, day->DayLight, day->DayBackgroud, 0.8f},
        {18, day->DuskLight, day->DuskBackgroud, 0.5f},    {20, day->DuskLight, day->DuskBackgroud, 0.5f},
        {21, day->NightLight, day->NightBackgroud, 0.3f},  {24, day->NightLight, day->NightBackgroud, 0.3f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hour);
        EXPECT_EQ(day->colors_sun[size_t(row.hour)], row.sun);
        EXPECT_EQ(day->colors_bak[size_t(row.hour)], row.back);
        EXPECT_FLOAT_EQ(day->sunIntensity[size_t(row.hour)], row.intensity);
    }
}

TEST_F(DayTest, WholeHoursReadTheirEntryAndHalfHoursBlend) {
    const TimePair seven(7.0f);
    EXPECT_EQ(seven.floor, 7);
    EXPECT_EQ(seven.ceiling, 7);
    EXPECT_EQ(seven.Blend(day->colors_sun), day->DawnLight);
    // The end of the table: floor and ceiling must both be 24, as there is no entry 25 to read.
    EXPECT_EQ(TimePair(24.0f).Blend(day->colors_bak), day->colors_bak[24]);
    // Halfway between dawn at 0.5 and day at 0.8 gives 0.65.
    EXPECT_FLOAT_EQ(TimePair(7.5f).Blend(day->sunIntensity), 0.65f);
    EXPECT_EQ(TimePair(7.5f).Blend(day->colors_bak), (day->DawnBackgroud + day->DayBackgroud) * 0.5f);
}

TEST_F(DayTest, TheClockTakesTwentyUpdatesASecondAndAnHourIsNinetySeconds) {
    day->now_hour = 8;
    int updates = 0;
    float last = day->lastUptime;
    const double end = engine.time().time + 1;
    while (engine.time().time < end - 1e-9) {
        engine.Tick(kFrame);
        // Updates are 0.06 s apart and a frame lasts 1/30 s, so no frame holds two of them and
        // each one is counted.
        if (day->lastUptime != last) ++updates, last = day->lastUptime;
    }
    EXPECT_NEAR(updates, 17, 1);  // every third 0.02-s step: 50 / 3
    day->now_hour = 8;
    Seconds(90);
    EXPECT_NEAR(day->now_hour, 9, 0.02);
}

TEST_F(DayTest, AnHourPassingTwentyFourBecomesExactlyMidnight) {
    // One update adds about 0.06 / 90 = 0.0007 of an hour, more than the 0.0001 left, and the
    // excess is dropped rather than carried past midnight.
    day->now_hour = 24.0f - 0.0001f;
    OneUpdate();
    EXPECT_EQ(day->now_hour, 0.0f);
}

TEST_F(DayTest, TheSunAndTheSkyFollowTheHour) {
    const glm::quat base = sun->transform().localRotation();
    day->now_hour = 12;
    OneUpdate();
    // Compared at the hour after the update, since the clock has moved on from 12; exact equality
    // needs the colours to be set from the advanced hour.
    EXPECT_EQ(sun->color, TimePair(day->now_hour).Blend(day->colors_sun));
    EXPECT_NEAR(sun->intensity, 0.8f, 1e-4);
    EXPECT_EQ(camera->backgroundColor, TimePair(day->now_hour).Blend(day->colors_bak));
    EXPECT_NEAR(DayManager::SunYaw(12), 0, 1e-4);
    EXPECT_NEAR(DayManager::SunYaw(6), 40, 1e-4);
    EXPECT_NEAR(DayManager::SunYaw(18), -40, 1e-4);
    // Holds the hour at exactly 6 through the update, which turns the sun all the same.
    day->StopFlag = true;
    day->now_hour = 6;
    OneUpdate();
    // Multiplying from the left turns the sun about its parent's z axis, after its own starting
    // rotation.
    const glm::quat expected = glm::angleAxis(glm::radians(40.0f), glm::vec3(0, 0, 1)) * base;
    EXPECT_NEAR(glm::dot(sun->transform().localRotation(), expected), 1, 1e-5);
}

TEST_F(DayTest, AGradualChangeSlidesHourAndColoursOverTenSeconds) {
    day->now_hour = 20;
    OneUpdate();
    day->GraduallyChange(8);
    Seconds(5);
    // From 20 to 8 is 12 hours in ten seconds, so five seconds cover 6 of them. The slide follows
    // the plain difference and does not wrap through midnight.
    EXPECT_NEAR(day->now_hour, 14, 0.2);  // backwards through the afternoon
    EXPECT_TRUE(day->ChangeFlag);
    Seconds(5.3);
    EXPECT_FALSE(day->ChangeFlag);
    EXPECT_NEAR(day->now_hour, 8, 0.01);
    EXPECT_EQ(camera->backgroundColor, TimePair(day->now_hour).Blend(day->colors_bak));
}

TEST_F(DayTest, AChangeToTheCurrentHourEndsAtTheNextUpdate) {
    day->now_hour = 12;
    day->GraduallyChange(12);
    // Even a slide of no length raises the flag; it takes an update to lower it.
    ASSERT_TRUE(day->ChangeFlag);
    OneUpdate();
    EXPECT_FALSE(day->ChangeFlag);
}

TEST_F(DayTest, DarknessComesOnceHoldsAndGoesBackToItsHour) {
    day->now_hour = 15.5f;
    day->Force2DarkIn();
    Seconds(2);
    // By now the hour has slid to about 12.4, so saving it again would lose the 15.5 to return to.
    day->Force2DarkIn();  // a second darkening changes nothing
    EXPECT_FLOAT_EQ(day->start_change_hour, 15.5f);
    Seconds(9);
    EXPECT_EQ(day->now_hour, 0.0f);
    EXPECT_TRUE(day->StopFlag);
    Seconds(30);
    EXPECT_EQ(day->now_hour, 0.0f);  // held
    day->Force2DarkOut();
    EXPECT_FALSE(day->darking);
    Seconds(10.3);
    // The way back aims at a whole hour, so the half of 15.5 is lost.
    EXPECT_NEAR(day->now_hour, 15, 0.01);
    EXPECT_FALSE(day->StopFlag);
}

TEST_F(DayTest, LightWithoutDarknessDoesNothing) {
    day->now_hour = 10;
    day->Force2DarkOut();
    EXPECT_FALSE(day->ChangeFlag);
    EXPECT_FALSE(day->StopFlag);
    // 0 is also what target_hour holds before any slide.
    EXPECT_EQ(day->target_hour, 0);
}

TEST_F(DayTest, AChangeAskedForWhileHeldWaitsForTheLight) {
    day->now_hour = 10;
    day->Force2DarkIn();
    Seconds(11);
    ASSERT_TRUE(day->StopFlag);
    // The hour asked for replaces the 10 saved when the darkness began, so the light returns to
    // 17.
    day->GraduallyChange(17);  // the dice under thunder
    Seconds(12);
    EXPECT_EQ(day->now_hour, 0.0f);
    day->Force2DarkOut();
    Seconds(10.3);
    EXPECT_NEAR(day->now_hour, 17, 0.01);
}

TEST_F(DayTest, GalaxyTimeRemembersTheHourAndComesBack) {
    day->now_hour = 10;
    day->GraduallyChange(0);
    Seconds(5);
    day->EntryGalaxyTime();  // a target of 0 is not kept: the hour reached so far is
    // Five of ten seconds from 10 towards 0 reach 5.
    EXPECT_EQ(day->pre_galaxy_time, 5);
    Seconds(10.3);
    EXPECT_NEAR(day->now_hour, 20, 0.01);
    day->BackToPreGalaxyTime();
    Seconds(10.3);
    EXPECT_NEAR(day->now_hour, 5, 0.01);
    day->EntryGuardTime();
    EXPECT_EQ(day->pre_galaxy_time, 5);
    EXPECT_EQ(day->target_hour, 15);
}

TEST_F(DayTest, AForcedHourJumpsAndHolds) {
    day->now_hour = 12;
    day->ForceChangeThenStop(5);
    EXPECT_EQ(day->now_hour, 5.0f);
    Seconds(20);
    EXPECT_EQ(day->now_hour, 5.0f);
    EXPECT_EQ(sun->color, day->DawnLight);
    // Unlike GraduallyChange, which waits while the dark holds the clock, this slide leaves a held
    // hour at once.
    day->GraduallyChangeThenStop(6);
    Seconds(10.3);
    EXPECT_NEAR(day->now_hour, 6, 0.01);
    Seconds(9);
    EXPECT_GT(day->now_hour, 6.05f);  // the clock runs on from the stop hour
}

TEST_F(DayTest, RandomTimeSlidesToAWholeHourOfTheDay) {
    for (int i = 0; i < 50; ++i) {
        // Lowered by hand, as no tick runs in this loop to finish the slide.
        day->ChangeFlag = false;
        day->RandomTime();
        EXPECT_GE(day->target_hour, 0);
        EXPECT_LE(day->target_hour, 23);
    }
}

}  // namespace qv::test
