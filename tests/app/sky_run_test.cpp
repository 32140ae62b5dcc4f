/*
 * Checks the sky settings from the command line through to the finished run. One test only parses
 * flags; the others run the full game headless for a few seconds and read the "sky" section of its
 * dump, once with a sky that was asked for, once with none, and once with a script that changes it
 * on the way. A fixed seed is set for each run.
 */
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/game_setup.hpp"
#include "app/headless_fixture.hpp"
#include "app/headless_run.hpp"
#include "engine/input/input_script.hpp"

namespace qv {
namespace {

TEST(SkyFlagsTest, TheSkyFlagsTakeAnHourAndCodesAndRefuseTheRest) {
    // Covers both spellings, the value as an argument of its own and joined on with an equals
    // sign.
    const std::vector<std::string_view> good = {"--sky-hour", "18.5", "--clouds", "12", "--weather=2"};
    const ParsedCommandLine parsed = ParseCommandLine(good);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.options.skyHour, 18.5f);
    EXPECT_EQ(parsed.options.clouds, 12);
    EXPECT_EQ(parsed.options.weather, 2);
    // Each text need only occur somewhere in the error, so some rows pin the wording and others
    // just the flag that is blamed. NaN has its own row because it is neither below 0 nor above
    // 24, and a plain range check would let it by.
    const std::vector<std::pair<std::vector<std::string_view>, std::string>> bad = {
        {{"--sky-hour", "25"}, "--sky-hour \"25\": expected an hour from 0 to 24"},
        {{"--sky-hour", "-1"}, "--sky-hour"},
        {{"--sky-hour", "nan"}, "--sky-hour"},
        {{"--clouds", "13"}, "--clouds \"13\": expected a whole number from 0 to 12"},
        {{"--clouds", "1.5"}, "--clouds"},
        {{"--weather", "3"}, "--weather \"3\""},
        {{"--weather"}, "--weather needs"},
    };
    for (const auto& [args, expected] : bad) {
        const ParsedCommandLine refused = ParseCommandLine(args);
        EXPECT_FALSE(refused.ok()) << expected;
        EXPECT_NE(refused.error.find(expected), std::string::npos) << refused.error;
    }
    for (const char* flag : {"--sky-hour", "--clouds", "--weather"}) EXPECT_NE(Usage().find(flag), std::string::npos);
}

using SkyRunTest = HeadlessRunFixture;

TEST_F(SkyRunTest, TheDumpShowsTheSkyThatWasAskedFor) {
    options_.seed = 7;
    options_.seconds = 3;
    options_.skyHour = 15;
    options_.clouds = 3;
    options_.weather = 2;
    ASSERT_EQ(RunHeadless(options_, input_, GameSetUpFor(options_, input_), std::nullopt), 0);
    const nlohmann::json sky = Dump()["sky"];
    // The sky's clock runs on during the run: at a tenth of an hour in 9 s, these 3 s bring it to
    // about 15.03, inside the margin.
    EXPECT_NEAR(sky["hour"].get<double>(), 15, 0.05);
    EXPECT_EQ(sky["clock"], "running");
    EXPECT_EQ(sky["clouds"], nlohmann::json::array({"w_far_thick"}));
    EXPECT_EQ(sky["weather"], 2);
    EXPECT_EQ(sky["dark"], false);
}

TEST_F(SkyRunTest, StartUpShowsTheOvercastSkyAtEightWithoutRain) {
    options_.seed = 7;
    options_.seconds = 9;
    ASSERT_EQ(RunHeadless(options_, input_, GameSetUpFor(options_, input_), std::nullopt), 0);
    const nlohmann::json sky = Dump()["sky"];
    EXPECT_NEAR(sky["hour"].get<double>(), 8.1, 0.01);  // 9 s of the clock: a tenth of an hour
    EXPECT_EQ(sky["clouds"], nlohmann::json::array({"cloudy_sky"}));
    EXPECT_EQ(sky["weather"], 0);
}

TEST_F(SkyRunTest, AScriptChangesTheWeatherAndCloudsMidRunAndBadCodesChangeNothing) {
    options_.seed = 7;
    // Leaves two seconds after the last event, so a wrongly accepted one would show in the dump.
    options_.seconds = 6;
    // Weather 3 is out of range. The last event holds a valid weather 0 beside clouds given as a
    // string, so it also shows that an event is refused whole: taken in part, it would end the
    // rain.
    const InputScript script = InputScript::Parse(R"([
        {"time": 1, "type": "debug", "name": "sky_pick", "weather": 1},
        {"time": 2, "type": "debug", "name": "sky_pick", "clouds": 5},
        {"time": 3, "type": "debug", "name": "sky_pick", "weather": 3},
        {"time": 4, "type": "debug", "name": "sky_pick", "clouds": "5", "weather": 0}])");
    ASSERT_EQ(RunHeadless(options_, input_, GameSetUpFor(options_, input_), script), 0);
    const nlohmann::json sky = Dump()["sky"];
    EXPECT_EQ(sky["weather"], 1) << "the rain stays: the later events were refused";
    EXPECT_EQ(sky["clouds"], nlohmann::json::array({"thunder_cloud"}));
    EXPECT_EQ(sky["dark"], true) << "thunder clouds darken the sky";
}

}  // namespace
}  // namespace qv
