#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/headless_fixture.hpp"
#include "app/windowed_run.hpp"
#include "platform/window/window.hpp"

namespace qv {
namespace {

// A hidden window held for the whole process, never closed, as the GL tests hold theirs: GL
// drivers keep state for the life of the process, and a driver unloaded when the run's own window
// closes reports that state as leaked.
class WindowedRunTest : public HeadlessRunFixture {
protected:
    static void SetUpTestSuite() {
        std::string error;
        static Window* held = Window::Create({"held", 16, 16, true, false, false}, error).release();
        (void)held;
    }
};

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
