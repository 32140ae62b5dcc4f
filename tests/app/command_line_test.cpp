/*
 * Checks the command line at two levels. Table tests feed argument lists to ParseCommandLine and
 * look at the resulting options or at a piece of the error text; the later tests run the program
 * through RunProgram and check its exit status and what it prints. Status 0 goes with help, 2 with
 * a bad flag and 1 with an output that can't be written. That last case uses mkdtemp and
 * /dev/full, so it relies on a Linux-like system.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/program.hpp"

namespace qv {
namespace {

ParsedCommandLine Parse(std::vector<std::string_view> args) { return ParseCommandLine(args); }

// A row's check covers the options its flags bear on; other fields are not compared.
struct GoodCase {
    std::vector<std::string_view> args;
    std::function<void(const Options&)> check;
};

// A value may come as the next argument or after an equals sign. A repeated flag keeps its last
// value, so --frames 1 --frames 2 reads as 2. The seed 18446744073709551615 is 2^64 - 1, the
// largest unsigned 64-bit value, and must come through exactly.
TEST(CommandLineTest, GoodFlagsFillTheOptions) {
    const std::vector<GoodCase> cases = {
        {{}, [](const Options& o) { EXPECT_FALSE(o.headless || o.help || o.frames || o.mode); }},
        {{"--help"}, [](const Options& o) { EXPECT_TRUE(o.help); }},
        {{"--headless", "--frames", "300"}, [](const Options& o) {
             EXPECT_TRUE(o.headless);
             EXPECT_EQ(o.frames, 300u);
         }},
        {{"--frames=0"}, [](const Options& o) { EXPECT_EQ(o.frames, 0u); }},
        {{"--seconds", "2.5"}, [](const Options& o) { EXPECT_EQ(o.seconds, 2.5); }},
        {{"--seed", "18446744073709551615"}, [](const Options& o) { EXPECT_EQ(o.seed, 18446744073709551615ULL); }},
        {{"--data-dir", "/tmp/q", "--dump-state", "out.json", "--screenshot", "s.png", "--script", "in.json",
          "--audio-out", "a.wav"},
         [](const Options& o) {
             EXPECT_EQ(o.dataDir, "/tmp/q");
             EXPECT_EQ(o.dumpState, "out.json");
             EXPECT_EQ(o.screenshot, "s.png");
             EXPECT_EQ(o.script, "in.json");
             EXPECT_EQ(o.audioOut, "a.wav");
         }},
        {{"--demo-scene", "--autopilot"}, [](const Options& o) {
             EXPECT_TRUE(o.demoScene && o.autopilot);
             // --autopilot alone picks Journey, but beside --demo-scene it leaves the mode unset.
             EXPECT_FALSE(o.mode);
         }},
        {{"--autopilot"}, [](const Options& o) { EXPECT_EQ(o.mode, StartMode::Journey); }},
        {{"--autopilot", "--mode", "flow"}, [](const Options& o) { EXPECT_EQ(o.mode, StartMode::Flow); }},
        {{"--mode", "galaxy"}, [](const Options& o) {
             // Stops here if the mode is unset or wrong, since the next line dereferences it.
             ASSERT_EQ(o.mode, StartMode::Galaxy);
             EXPECT_EQ(SceneOf(*o.mode), 4);
         }},
        {{"--mode=story"}, [](const Options& o) { EXPECT_EQ(SceneOf(*o.mode), 6); }},
        {{"--until", "gameover", "--after-frames", "18"}, [](const Options& o) {
             EXPECT_EQ(o.until, GameState::GameOver);
             EXPECT_EQ(o.afterFrames, 18u);
         }},
        {{"--lang", "2"}, [](const Options& o) { EXPECT_EQ(o.lang, 2); }},
        {{"--frames", "1", "--frames", "2"}, [](const Options& o) { EXPECT_EQ(o.frames, 2u); }},
        {{"--headless", "--autopilot", "--rounds", "4"}, [](const Options& o) {
             EXPECT_EQ(o.rounds, 4u);
             EXPECT_EQ(o.mode, StartMode::Journey);
         }},
        {{"--headless", "--mode", "guard", "--rounds=1"}, [](const Options& o) { EXPECT_EQ(o.rounds, 1u); }},
    };
    for (const GoodCase& c : cases) {
        const ParsedCommandLine parsed = Parse(c.args);
        std::string line;
        // The joined arguments tell which row failed, as the rows share the same code.
        for (std::string_view a : c.args) line += std::string(a) + " ";
        SCOPED_TRACE(line);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        c.check(parsed.options);
    }
}

// The second item of a row is a piece that must occur in the error, not the full message. Numbers
// must be used up whole and fit their range: 12x has a tail, and 99999999999999999999 is larger
// than 64 bits can hold. A flag can also be refused for lack of a partner, as --after-frames is
// without --until.
TEST(CommandLineTest, BadFlagsAndValuesAreRefusedWithTheReason) {
    const std::vector<std::pair<std::vector<std::string_view>, std::string>> cases = {
        {{"--fly"}, "unknown flag \"--fly\""},
        {{"-h"}, "unknown flag"},
        {{"play"}, "unexpected argument \"play\""},
        {{""}, "unexpected argument \"\""},
        {{"--frames"}, "--frames needs N"},
        {{"--frames", "--headless"}, "--frames needs N"},
        {{"--frames", "-1"}, "--frames \"-1\""},
        {{"--frames", "12x"}, "--frames \"12x\""},
        {{"--frames", "99999999999999999999"}, "--frames"},
        {{"--frames="}, "--frames \"\""},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "-0.5"}, "--seconds"},
        {{"--seconds", "inf"}, "--seconds"},
        {{"--seed", "0x10"}, "--seed"},
        {{"--mode", "zen"}, "--mode \"zen\""},
        {{"--mode", "Journey"}, "--mode"},
        {{"--lang", "3"}, "--lang \"3\": expected 0, 1 or 2"},
        {{"--lang", "01"}, "--lang"},
        {{"--until", "Flying"}, "--until \"Flying\""},
        {{"--after-frames", "5"}, "--after-frames needs --until"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--dump-state", ""}, "--dump-state"},
        {{"--headless", "--autopilot", "--rounds", "0"}, "--rounds \"0\": expected a whole number 1 or more"},
        {{"--headless", "--autopilot", "--rounds", "two"}, "--rounds \"two\""},
        {{"--autopilot", "--rounds", "2"}, "--rounds needs --headless"},
        {{"--headless", "--rounds", "2"}, "--rounds needs --mode or --autopilot"},
    };
    for (const auto& [args, expected] : cases) {
        const ParsedCommandLine parsed = Parse(args);
        EXPECT_FALSE(parsed.ok()) << expected;
        EXPECT_NE(parsed.error.find(expected), std::string::npos) << "error: " << parsed.error;
    }
}

TEST(CommandLineTest, UsageNamesEveryFlag) {
    const std::string usage = Usage();
    // The list is written by hand, so a new flag has to be added here to be checked.
    for (const char* flag : {"--help", "--headless", "--frames", "--seconds", "--seed", "--data-dir", "--dump-state",
                             "--screenshot", "--script", "--audio-out", "--demo-scene", "--mode", "--until",
                             "--after-frames", "--lang", "--autopilot", "--rounds"}) {
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
}

// Takes the arguments by value so the program's name can go in front as argv[0], where a real
// start would put it. The cast is needed because argv holds non-const pointers.
int RunQuelvar(std::vector<const char*> args) {
    args.insert(args.begin(), "quelvar");
    return RunProgram(int(args.size()), const_cast<char**>(args.data()));
}

TEST(CommandLineTest, TheProgramExitsWithStatusTwoAndTheUsageOnABadFlag) {
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(RunQuelvar({"--frames", "ten"}), 2);
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The complaint and the usage belong on stderr here; with --help the usage goes to stdout
    // instead.
    EXPECT_TRUE(out.empty());
    EXPECT_NE(err.find("--frames \"ten\""), std::string::npos) << err;
    EXPECT_NE(err.find("usage: quelvar"), std::string::npos) << err;

    ::testing::internal::CaptureStdout();
    EXPECT_EQ(RunQuelvar({"--help"}), 0);
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("usage: quelvar"), std::string::npos);
}

// Each output that cannot be written (or written whole) fails the run with status 1, naming it.
TEST(CommandLineTest, TheProgramExitsWithStatusOneWhenAnOutputCannotBeWritten) {
    // mkdtemp overwrites the six X's in place, so it gets the string's own buffer, and dir holds
    // the real path afterwards.
    std::string dir = (std::filesystem::path(::testing::TempDir()) / "qv_outputs_XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::string data = dir + "/data";
    // The paths fail at different points: a file in a missing directory can't be opened, while
    // /dev/full opens but fails writes with a "no space" error.
    const std::vector<std::vector<const char*>> cases = {
        {"--audio-out", "/nonexistent-dir/out.wav"},
        {"--audio-out", "/dev/full"},
        {"--dump-state", "/dev/full"},
    };
    for (const auto& output : cases) {
        std::vector<const char*> args = {"--headless", "--frames", "3", "--data-dir", data.c_str()};
        args.insert(args.end(), output.begin(), output.end());
        ::testing::internal::CaptureStderr();
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(RunQuelvar(args), 1) << output[0];
        ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(output[1]), std::string::npos) << err;
    }
    // The device must still be a device: a program that deleted or replaced its failed output
    // would have damaged it.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qv
