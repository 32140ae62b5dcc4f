#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>

#include "platform/window/window.hpp"

namespace qv {
namespace {

// Without a display SDL would quietly draw nowhere; unless that was asked for, the window refuses.
TEST(WindowTest, NoDisplayAndNoDriverChosenIsRefused) {
    EXPECT_EXIT(
        {
            for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);
            std::string error;
            const bool made = Window::Create({"test", 64, 64, true, false, false}, error) != nullptr;
            std::fputs(error.c_str(), stderr);
            std::exit(made ? 0 : 1);
        },
        ::testing::ExitedWithCode(1), "no display found");
}

}  // namespace
}  // namespace qv
