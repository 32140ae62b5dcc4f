/*
 * Checks how the fields of a debug event are read from JSON. The fixture collects log messages
 * through a sink, and the tests compare them with the exact text a bad field should produce.
 * DebugEventFields is tried directly first, then through an input script that fires a registered
 * event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/debug_event_fields.hpp"
#include "app/galaxy_dump.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_script.hpp"

namespace qv {
namespace {

class DebugEventFieldsTest : public ::testing::Test {
protected:
    DebugEventFieldsTest() {
        Log::SetQuiet(true);
        // The sink writes into this fixture's logs, so the destructor has to remove it before the
        // fixture goes away.
        sink_ = Log::AddSink([this](LogLevel, std::string_view m) { logs.emplace_back(m); });
    }
    ~DebugEventFieldsTest() override { Log::RemoveSink(sink_); }
    std::vector<std::string> logs;

private:
    int sink_ = 0;
};

TEST_F(DebugEventFieldsTest, AWholeNumberOutsideItsRangeOrOfAnotherTypeIsReportedUnderTheEventsName) {
    struct Case {
        const char* json;
        std::optional<int> read;
        bool bad;
    };
    for (const Case& c : std::vector<Case>{{R"({"n": 3})", 3, false},
                                           {R"({})", std::nullopt, false},
                                           {R"({"n": 9})", std::nullopt, true},
                                           {R"({"n": 2.5})", std::nullopt, true},
                                           {R"({"n": "3"})", std::nullopt, true}}) {
        logs.clear();
        DebugEventFields f("probe", c.json);
        // A missing field and a bad one both read as nullopt; bad() tells them apart. With the
        // range 0 to 5, a 9 is refused just like 2.5 or a string.
        EXPECT_EQ(f.WholeIfGiven("n", 0, 5), c.read) << c.json;
        EXPECT_EQ(f.bad(), c.bad) << c.json;
        if (c.bad) {
            ASSERT_EQ(logs.size(), 1u);
            EXPECT_EQ(logs[0], "probe: \"n\" must be a whole number from 0 to 5");
        }
    }
    DebugEventFields f("probe", R"({"x": "far"})");
    // Number falls back to the given 7 when the field holds no number.
    EXPECT_FLOAT_EQ(f.Number("x", 7), 7);
    EXPECT_TRUE(f.bad());
}

// A field of the wrong type is refused with a message; it used to throw out of the script's frame.
TEST_F(DebugEventFieldsTest, AHighwayVisitNamingNoNumberIsRefused) {
    // The event must be registered before Feed reaches it in the script.
    RegisterGalaxyDebugEvents();
    InputScript script = InputScript::Parse(R"([{"frame": 1, "type": "debug", "name": "highway_visit", "highway": "first"}])");
    Input input;
    Time time;
    EXPECT_NO_THROW(script.Feed(input, time));
    ASSERT_EQ(logs.size(), 1u);
    // The upper limit is the largest 32-bit int.
    EXPECT_EQ(logs[0], "highway_visit: \"highway\" must be a whole number from 0 to 2147483647");
}

}  // namespace
}  // namespace qv
