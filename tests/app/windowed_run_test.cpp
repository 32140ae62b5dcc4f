#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/headless_fixture.hpp"
#include "app/windowed_run.hpp"

namespace qv {
namespace {

using WindowedRunTest = HeadlessRunFixture;

// A screenshot taken offscreen steps the game by the headless frame time, not by the wall clock,
// so the picture is the same however busy the machine is.
TEST_F(WindowedRunTest, AnOffscreenScreenshotRunStepsByAFixedFrameTime) {
    options_.headless = false;
    options_.frames = 12;
    options_.screenshot = dir_ / "shot.png";
    const int status = RunWindowed(options_, input_, {}, std::nullopt);
    if (status != 0 && !std::filesystem::exists(*options_.dumpState)) GTEST_SKIP() << "no window or GL context here";
    ASSERT_EQ(status, 0);
    const nlohmann::json dump = Dump();
    EXPECT_EQ(dump["frame"], 12);
    EXPECT_NEAR(dump["realTime"].get<double>(), 12.0 / 30, 1e-12);
    EXPECT_GT(std::filesystem::file_size(*options_.screenshot), 0u);
}

}  // namespace
}  // namespace qv
