/*
 * Checks the run itself rather than the game: how long it lasts, what it saves and dumps, and how
 * it fails. The first tests go through RunHeadless, whose setup callback receives the engine and
 * can plant components or scheduled calls that act during the frames. The last test builds RunLoop
 * directly from a frame source, a sink and stop conditions, without store or dump. Frame numbers
 * are exact throughout, since the fixed clock gives each frame 1/30 second.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/headless_fixture.hpp"
#include "app/headless_run.hpp"
#include "app/run_loop.hpp"
#include "content/demo_scene.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/store/sqlite_store.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/store_manager.hpp"
#include "platform/store_lock.hpp"

namespace qv {
namespace {

using HeadlessRunTest = HeadlessRunFixture;

// Five frames of 1/30 second put the clock at about 0.1667; the tiny tolerance allows only for
// rounding in the sum.
TEST_F(HeadlessRunTest, RunsTheFramesAskedForThenDumps) {
    options_.frames = 5;
    ASSERT_EQ(RunHeadless(options_, input_, {}, std::nullopt), 0);
    const nlohmann::json dump = Dump();
    EXPECT_EQ(dump["frame"], 5);
    EXPECT_NEAR(dump["realTime"].get<double>(), 5.0 / 30, 1e-12);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "data" / "quelvar.db")) << "the data folder is made and the store kept in it";
}

// One second is 30 frames at this rate. An end check that missed by a rounding error would show as
// 29 or 31.
TEST_F(HeadlessRunTest, SecondsCountTheRunsClockAndEndOnTheExactFrame) {
    options_.seconds = 1;
    ASSERT_EQ(RunHeadless(options_, input_, {}, std::nullopt), 0);
    EXPECT_EQ(Dump()["frame"], 30);

    // Slowed or stopped game time (a pause, a game-over panel) does not hold the run up.
    for (const double scale : {0.5, 0.0}) {
        options_.seconds = 1;
        // At scale 0 game time stands still, so a limit measured on it would never be reached; the
        // unchanged count of 30 shows that the unscaled clock is used.
        ASSERT_EQ(RunHeadless(options_, input_, [scale](Engine& e) { e.time().timeScale = scale; }, std::nullopt), 0);
        EXPECT_EQ(Dump()["frame"], 30) << "time scale " << scale;
    }
}

TEST_F(HeadlessRunTest, WhatTheGameStoresIsSavedAndShownInTheDump) {
    options_.frames = 2;
    ASSERT_EQ(RunHeadless(options_, input_, [](Engine& e) {
                  // As an owner would: set through the game's facade during a frame.
                  e.scheduler().NextFrame([] { StoreManager::instance().SetInt("account:crystal_cnt", 40); });
              }, std::nullopt),
              0);
    EXPECT_EQ(Dump()["store"]["account:crystal_cnt"], 40);
    // The dump could be written from memory, so the file is opened too, to show that the value
    // reached the disk.
    auto store = SqliteStore::Open(dir_ / "data" / "quelvar.db");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("account:crystal_cnt"), 40);
}

// A second copy on a data folder in use plays on a copy of its progress and leaves the file alone.
TEST_F(HeadlessRunTest, ASecondCopyOnOneStoreNeverWritesIt) {
    // The first run leaves 102 in the file. The test then takes the store lock itself, standing in
    // for a first copy, and a second run writes 92. The dump must show 92 while the file keeps the
    // same bytes.
    const std::filesystem::path file = dir_ / "data" / "quelvar.db";
    options_.frames = 2;
    ASSERT_EQ(RunHeadless(options_, input_, [](Engine& e) {
                  e.scheduler().NextFrame([] { StoreManager::instance().SetInt("account:crystal_cnt", 102); });
              }, std::nullopt),
              0);
    std::ifstream in(file, std::ios::binary);
    // The whole file is compared byte for byte, so any write shows, even one that leaves the coin
    // count alone.
    const std::string before{std::istreambuf_iterator<char>(in), {}};

    StoreLock::Outcome outcome;
    std::string reason;
    std::unique_ptr<StoreLock> first = StoreLock::Take(file, outcome, reason);
    ASSERT_EQ(outcome, StoreLock::Outcome::Held) << reason;
    std::vector<std::string> warnings;
    // The message is a view that may not outlive the call, so it is copied into a string. The sink
    // refers to a local vector and therefore has to be removed before the test ends.
    const int sink = Log::AddSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Warning) warnings.emplace_back(m);
    });
    // Finding the store taken is no failure: the run warns and still returns 0.
    ASSERT_EQ(RunHeadless(options_, input_, [](Engine& e) {
                  e.scheduler().NextFrame([] { StoreManager::instance().SetInt("account:crystal_cnt", 92); });
              }, std::nullopt),
              0);
    Log::RemoveSink(sink);
    EXPECT_EQ(Dump()["store"]["account:crystal_cnt"], 92) << "the copy plays on";
    ASSERT_FALSE(warnings.empty());
    // Looks at the first warning only, so an earlier one from elsewhere would fail the test.
    EXPECT_NE(warnings[0].find("throw-away copy"), std::string::npos) << warnings[0];
    std::ifstream after(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), before) << "the first copy's store is untouched";

    // The claim goes with its holder.
    EXPECT_FALSE(StoreLock::Take(file, outcome, reason));
    // Giving up the holder releases the claim, and only then can the same file be taken again in
    // this process.
    first.reset();
    EXPECT_TRUE(StoreLock::Take(file, outcome, reason));
}

// The null renderer counts what a window would draw; the shares of update, physics and render
// make up the whole frame.
TEST_F(HeadlessRunTest, TheDumpTellsWhatTheFramesDrewAndWhereTheirTimeWent) {
    options_.frames = 30;
    ASSERT_EQ(RunHeadless(options_, input_, [this](Engine& e) { BuildDemoScene(e, input_); }, std::nullopt), 0);
    const nlohmann::json perf = Dump()["perf"];
    EXPECT_GT(perf["drawCalls"].get<double>(), 0);
    // The highest count of a single frame cannot lie below the figure for the run as a whole.
    EXPECT_GE(perf["drawCallsMax"].get<double>(), perf["drawCalls"].get<double>());
    EXPECT_GT(perf["instances"].get<double>(), 0);
    EXPECT_GT(perf["triangles"].get<double>(), 0);
    EXPECT_EQ(perf["gatheredFrames"], 1) << "nothing is drawn: the first frame of a game second is gathered";
    const double shares = perf["updateShare"].get<double>() + perf["physicsShare"].get<double>() +
                          perf["renderShare"].get<double>();
    // The three shares are fractions of one whole, so time left out or counted twice would move
    // the sum away from 1.
    EXPECT_NEAR(shares, 1.0, 1e-9);
    EXPECT_GT(perf["gameP99_ms"].get<double>(), 0);
    EXPECT_EQ(perf["rounds"], 0) << "no mode, no rounds";
}

TEST_F(HeadlessRunTest, AnUnwritableDumpFailsTheRun) {
    options_.frames = 1;
    // The parent folder does not exist and is not made for the dump, so writing fails and the exit
    // code becomes 1.
    options_.dumpState = dir_ / "missing" / "state.json";
    EXPECT_EQ(RunHeadless(options_, input_, {}, std::nullopt), 1);
}

// Ends the round on frame 10, as a spent health bar would.
class EndsRoundOnFrameTen final : public Component {
public:
    void Update() override {
        // Compares for equality, so the round is ended once and not again on each later frame.
        if (Time::Get().frameCount == 10) GameManager::instance()->GameOver();
    }
};

// The state is reached on frame 10 and three more frames follow, so the dump must read 13. No
// frame or time limit is set: if the state never came, nothing here would stop the run.
TEST_F(HeadlessRunTest, UntilAStateRunsOnTheFramesAskedForAfterIt) {
    options_.until = GameState::GameOver;
    options_.afterFrames = 3;
    ASSERT_EQ(RunHeadless(options_, input_, [](Engine& e) {
                  GameObject* holder = e.CreateObject("GameManager");
                  // The manager is added first, since the component after it calls
                  // GameManager::instance() without a null check.
                  holder->AddComponent<GameManager>();
                  holder->AddComponent<EndsRoundOnFrameTen>();
              }, std::nullopt),
              0);
    const nlohmann::json dump = Dump();
    EXPECT_EQ(dump["frame"], 13);
    EXPECT_EQ(dump["gameState"], "GameOver");
}

// Notes the frame on which the pointer first went down.
class PointerWatch final : public Component {
public:
    explicit PointerWatch(Input& input) : input_(input) {}
    void Update() override {
        // Keeps the first press only. Zero means none so far, which works because frames are
        // counted from 1.
        if (input_.pointerDownThisFrame() && pressedOn == 0) pressedOn = Time::Get().frameCount;
    }
    // Static so that the test can read it after the run, when it has no hold on the component any
    // more. It therefore outlives a test and must be set to zero before each use.
    static inline uint64_t pressedOn = 0;

private:
    Input& input_;
};

TEST_F(HeadlessRunTest, AScriptPlaysIntoTheFramesItNames) {
    options_.frames = 10;
    PointerWatch::pressedOn = 0;
    InputScript script = InputScript::Parse(R"([{"frame": 4, "type": "pointer_down", "x": 10, "y": 20}])");
    ASSERT_EQ(RunHeadless(options_, input_, [this](Engine& e) {
                  e.CreateObject("Watch")->AddComponent<PointerWatch>(input_);
              }, std::move(script)),
              0);
    EXPECT_EQ(PointerWatch::pressedOn, 4u);
}

// A source that ends the run itself, as a closed window does.
class ThreeFrames final : public FrameSource {
public:
    // Returns the length of the next frame in seconds, or nothing to end the run.
    std::optional<double> NextFrame() override {
        if (given_ == 3) return std::nullopt;
        ++given_;
        return 0.05;
    }

private:
    int given_ = 0;
};

class CountingSink final : public FrameSink {
public:
    void FrameDone(Engine& engine) override { lastFrame = engine.time().frameCount; }
    uint64_t lastFrame = 0;
};

// Each part uses a new engine, so frame counts start afresh. The first loop has no limit of its
// own and ends when its source runs dry: three frames of 0.05 make 0.15 seconds.
TEST(RunLoopTest, TheSourceTheSinksAndTheStopChecksShapeTheRun) {
    Engine engine;
    ThreeFrames source;
    CountingSink sink;
    RunLoop loop(engine, source);
    loop.AddSink(sink);
    EXPECT_EQ(loop.Run(), 3u);
    EXPECT_EQ(sink.lastFrame, 3u);
    EXPECT_DOUBLE_EQ(engine.time().unscaledTime, 0.15);

    // A check that holds from frame 4 on, with two frames after it.
    Engine second;
    FixedFrameSource fixed;
    RunLoop checked(second, fixed);
    // The check first holds at frame 4 and two frames follow, which makes 6.
    checked.AddStopCheck([&second] { return second.time().frameCount >= 4; }, 2);
    EXPECT_EQ(checked.Run(), 6u);

    Engine third;
    RunLoop stopped(third, fixed);
    stopped.SetFrameLimit(100);
    // A stop asked for before Run counts at once, so not even one of the 100 allowed frames is
    // played.
    stopped.RequestStop();
    EXPECT_EQ(stopped.Run(), 0u);

    // A time limit with an origin counts only from the frame the origin first answers.
    Engine fourth;
    RunLoop timed(fourth, fixed);
    // The origin first answers on frame 5, with 5/30 second. One second from there is 30 more
    // frames, so the run ends at 35.
    timed.SetTimeLimit(1.0, [&fourth]() -> std::optional<double> {
        if (fourth.time().frameCount < 5) return std::nullopt;
        return 5 * FixedFrameSource::kFrameTime;
    });
    EXPECT_EQ(timed.Run(), 35u);
}

}  // namespace
}  // namespace qv
