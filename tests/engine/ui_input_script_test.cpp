/*
 * Tests the path from a JSON script to input state: Parse or Load builds the events, Feed posts
 * those that are due into Input, and the engine tick lets the interface act on them. Events come
 * due by game time or by frame number, and are fed ahead of the tick they are meant for. Malformed
 * scripts have to fail with an error that names the source and the fault. The last test drives
 * Input directly and pins down what BeginFrame clears and what it carries over.
 */
#include <filesystem>
#include <fstream>

#include "engine/input/input_script.hpp"
#include "temp_file.hpp"
#include "ui_test_scene.hpp"

namespace qv::test {
namespace {

class UiInputScript : public UiScene {
protected:
    // Runs frames, feeding the script before each tick as the program does.
    void Play(InputScript& script, int frames) {
        // The order matters: BeginFrame clears the previous frame's press and release flags, so
        // feeding before it would lose them, and feeding after the tick would be too late for that
        // frame. The time passed in is unscaled, so it moves on even while the game is paused.
        for (int i = 0; i < frames; ++i) {
            input.BeginFrame(engine.time().unscaledTime + kFrame);
            script.Feed(input, engine.time());
            engine.Tick(kFrame);
        }
    }
};

TEST_F(UiInputScript, ReplaysATapByGameTimeAndKeysByFrame) {
    int clicks = 0;
    MakeButton("play", {100, 100}, {200, 100}, &clicks);
    int backs = 0;
    ui.eventSystem().onBack.AddListener([&] { ++backs; });
    // Positions in a script are raw screen positions, not canvas units: y = 450 hits a button that
    // spans y = 100 to 200 on the canvas, as screen y runs the other way.
    InputScript script = InputScript::Parse(R"({"events": [
        {"time": 0.5, "type": "pointer_down", "x": 150, "y": 450},
        {"time": 0.6, "type": "pointer_up", "x": 150, "y": 450},
        {"frame": 40, "type": "key_down", "key": "Escape"},
        {"frame": 41, "type": "key_up", "key": "Escape"}
    ]})");
    EXPECT_EQ(script.eventCount(), 4u);

    std::vector<uint64_t> downFrames;
    // The same steps as Play, written out so that the input can be read after each tick.
    for (int i = 0; i < 45; ++i) {
        input.BeginFrame(engine.time().unscaledTime + kFrame);
        script.Feed(input, engine.time());
        engine.Tick(kFrame);
        if (input.pointerDownThisFrame()) downFrames.push_back(engine.time().frameCount);
        // This check is skipped if the key never arrives; the count of backs below covers that.
        // Frame 40 in the script means the tick that makes frameCount 40, so the event is fed
        // while the count is still 39.
        if (input.GetKeyDown(Key::Escape)) {
            EXPECT_EQ(engine.time().frameCount, 40u);
        }
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(backs, 1);
    // Due at 0.5 s of game time: fed before the first frame that starts at or after it.
    ASSERT_EQ(downFrames.size(), 1u);
    // Fifteen ticks bring game time to 0.5 s, so the press goes in ahead of the sixteenth.
    EXPECT_EQ(downFrames[0], 16u);
    EXPECT_TRUE(script.finished());
}

TEST_F(UiInputScript, WaitsWhileTheGameIsPausedForTimedEvents) {
    InputScript script = InputScript::Parse(R"([{"time": 0.1, "type": "pointer_down", "x": 1, "y": 1, "pointer": 2}])");
    engine.time().timeScale = 0;
    // With a time scale of 0 game time stands still, so the event at 0.1 s does not come due
    // however many frames run.
    Play(script, 10);
    EXPECT_FALSE(script.finished());
    engine.time().timeScale = 1;
    Play(script, 5);
    EXPECT_TRUE(script.finished());
    // The script holds no release for pointer 2, so it stays down.
    EXPECT_TRUE(input.IsPointerHeld(2));
}

TEST_F(UiInputScript, HandsDebugEventsToTheirHandlersAndSkipsUnknownOnes) {
    std::vector<std::string> seen;
    // Handlers are registered on the class, not on one script, and this one refers to the local
    // vector. It has to be removed before the test ends, or it would outlive what it refers to.
    InputScript::AddDebugHandler("probe", [&](const std::string& json) { seen.push_back(json); });
    InputScript script = InputScript::Parse(R"([{"frame": 2, "type": "debug", "name": "probe", "crystal": 3},
        {"frame": 3, "type": "debug", "name": "nobody"}])");
    Play(script, 4);
    InputScript::RemoveDebugHandler("probe");
    // The event without a handler counts as done too; otherwise the script would not finish.
    EXPECT_TRUE(script.finished());
    ASSERT_EQ(seen.size(), 1u);
    // The script has a space after the colon and the match has none: the handler gets the event
    // written out again in compact form, extra fields included.
    EXPECT_NE(seen[0].find("\"crystal\":3"), std::string::npos) << seen[0];
}

TEST(UiInputScriptErrors, NameTheEventAtFault) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Messages are matched as substrings. The large numbers exceed what a type can hold:
    // 4294967295 a 32-bit int, 1e39 a float, and 1e999 a double, which is already refused as JSON.
    // The negative time is in the second event, to check that the index in the message counts from
    // 0.
    const Case cases[] = {
        {"not json", "not valid JSON"},
        {R"({"x": 1})", "expected a list of events"},
        {R"([{"type": "pointer_down", "x": 1, "y": 1}])", "event 0: give exactly one of"},
        {R"([{"time": 1, "frame": 2, "type": "key_down", "key": "A"}])", "give exactly one of"},
        {R"([{"time": 0, "type": "key_down", "key": "A"}, {"time": -1, "type": "key_up", "key": "A"}])", "event 1: \"time\""},
        {R"([{"frame": 3, "type": "jump"}])", "unknown type \"jump\""},
        {R"([{"frame": 3, "type": "key_down", "key": "Hyper"}])", "unknown key \"Hyper\""},
        {R"([{"frame": 3, "type": "pointer_move", "x": "left", "y": 2}])", "needs numbers"},
        {R"([{"frame": 3, "type": "button_down", "button": "Z"}])", "unknown button"},
        {R"([{"frame": 3, "type": "debug"}])", "a debug event needs a \"name\""},
        {R"([{"frame": 3, "type": "key_down", "key": 7}])", "event 0: \"key\" must be a name"},
        {R"([{"frame": 3, "type": "button_up", "button": ["South"]}])", "\"button\" must be a name"},
        {R"([{"frame": 3, "type": "pointer_down", "x": 1, "y": 1, "pointer": 4294967295}])", "\"pointer\" must be"},
        {R"([{"frame": 3, "type": "pointer_down", "x": 1e39, "y": 1}])", "needs numbers"},
        {R"([{"frame": 1e999, "type": "key_down", "key": "A"}])", "not valid JSON"},
    };
    for (const Case& c : cases) {
        // Caught by hand because the message has to be read. ADD_FAILURE does not leave the test,
        // so the remaining cases still run.
        try {
            InputScript::Parse(c.json, "bad.json");
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const InputScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(InputScript::Load("/nonexistent/script.json"), InputScriptError);
}

TEST(UiInputScriptFile, LoadsFromDisk) {
    const auto path = TempFile("ui_input_script_test.json");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(path) << R"([{"frame": 1, "type": "button_down", "button": "South"}])";
    InputScript script = InputScript::Load(path);
    // Removed ahead of the checks, so a failed ASSERT does not leave the file behind.
    std::filesystem::remove(path);
    ASSERT_EQ(script.eventCount(), 1u);
    Input input;
    Time t;
    input.BeginFrame(0);
    // No tick has run on this Time, yet the event for frame 1 is due, since feeding comes before
    // the tick that makes the frame.
    script.Feed(input, t);
    EXPECT_TRUE(input.GetButtonDown(GamepadButton::South));
}

TEST(UiInput, PointerTouchesAndKeysFollowTheFrames) {
    Input in;
    in.BeginFrame(1.0);
    in.PointerDown(0, {10, 10});
    in.PointerDown(1, {50, 50});  // a second finger does not take the primary pointer
    EXPECT_TRUE(in.pointerDownThisFrame());
    EXPECT_EQ(in.pointerPosition(), glm::vec2(10, 10));
    EXPECT_DOUBLE_EQ(in.pointerDownTime(), 1.0);
    ASSERT_EQ(in.touches().size(), 2u);
    EXPECT_EQ(in.touches()[1].phase, TouchPhase::Began);

    in.BeginFrame(1.1);
    EXPECT_FALSE(in.pointerDownThisFrame());
    EXPECT_TRUE(in.pointerHeld());
    in.PointerMove(1, {60, 50});
    EXPECT_EQ(in.pointerPosition(), glm::vec2(10, 10));
    EXPECT_EQ(in.touches()[1].phase, TouchPhase::Moved);
    EXPECT_EQ(in.touches()[1].delta, glm::vec2(10, 0));
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
    // The lifted finger stays in the list as Ended until the next BeginFrame, so code that polls
    // touches can see the release. Finger 1 is still down, yet pointerHeld is false, as it follows
    // the primary pointer.
    in.PointerUp(0, {12, 10});
    EXPECT_TRUE(in.pointerUpThisFrame());
    EXPECT_FALSE(in.pointerHeld());
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);

    in.BeginFrame(1.2);
    EXPECT_EQ(in.touches().size(), 1u);  // the lifted finger is gone
    in.PointerUp(7, {0, 0});             // a release never pressed is ignored
    EXPECT_TRUE(in.pointerChanges().empty());

    in.KeyDown(Key::Space);
    in.KeyDown(Key::Space);  // key repeat
    EXPECT_TRUE(in.GetKeyDown(Key::Space));
    in.BeginFrame(1.3);
    EXPECT_TRUE(in.GetKey(Key::Space));
    EXPECT_FALSE(in.GetKeyDown(Key::Space));
    // Out of range on purpose: the axis is clamped, so 3 reads back as 1.
    in.SetGamepadAxis(GamepadAxis::LeftX, 3);
    EXPECT_FLOAT_EQ(in.leftStick().x, 1);
    // Letting go counts as a real release: the key reports its up in this same frame, finger 1 is
    // no longer held, and the stick returns to 0.
    in.ReleaseAll();
    EXPECT_TRUE(in.GetKeyUp(Key::Space));
    EXPECT_FALSE(in.IsPointerHeld(1));
    EXPECT_FLOAT_EQ(in.leftStick().x, 0);
}

}  // namespace
}  // namespace qv::test
