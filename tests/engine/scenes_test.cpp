/*
 * Checks how the engine swaps scenes, by registering three small ones whose objects carry
 * log-writing probes and stepping the engine frame by frame. A test loads a scene, ticks, and
 * compares the logged lifecycle calls and the surviving objects with what is expected. Loads come
 * in three forms: immediate, at the end of the frame, and asynchronous with activation that can be
 * held back. The log is shared by the probes, so tests drain it before the step they want to
 * measure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core_probe.hpp"

namespace qv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The counter is held by reference in the suspended coroutine, so it must outlive the frames that
// resume it. The first increment comes when the routine starts, before any frame has passed.
Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await NextFrame();
    }
}

class ScenesTest : public ::testing::Test, public CoreFixture {
protected:
    ScenesTest() {
        engine.RegisterScene(0, "Loading", [this](Engine& e) {
            GameObject* holder = e.CreateObject("holder");
            holder->AddComponent<Probe>(log);
            e.CreateObject("manager", &holder->transform())->AddComponent<Probe>(log);
            // Only the root is marked; "manager" is expected to survive through its parent, while
            // "ring" stays an ordinary object of the scene and dies with it.
            e.DontDestroyOnLoad(holder);
            e.CreateObject("ring")->AddComponent<Probe>(log);
        });
        engine.RegisterScene(1, "Menu", [this](Engine& e) { e.CreateObject("menu")->AddComponent<Probe>(log); });
        engine.RegisterScene(2, "Journey", [this](Engine& e) { e.CreateObject("bird")->AddComponent<Probe>(log); });
    }
    void Frame() { engine.Tick(0.02); }
    // The calls that come and go with objects (no per-frame calls, no Start).
    std::vector<std::string> TakeChanges() {
        std::vector<std::string> out;
        for (auto& line : Take()) {
            // The match is on substrings, so an object whose own name held "Update" or "Start"
            // would lose its lines as well.
            if (line.find("Update") == std::string::npos && line.find("Start") == std::string::npos) {
                out.push_back(line);
            }
        }
        return out;
    }
};

TEST_F(ScenesTest, LoadSceneSwitchesAtTheEndOfTheFrame) {
    engine.LoadSceneNow(1);
    EXPECT_EQ(engine.activeSceneName(), "Menu");
    Frame();
    // Throws away the menu's own creation calls, so that the later comparison holds only the
    // switch.
    TakeChanges();
    GameObject* menu = engine.Find("menu");
    engine.LoadScene(2);
    EXPECT_EQ(engine.Find("menu"), menu);  // the rest of this frame still sees the old scene
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    Frame();
    // The order matters here: the old scene is disabled and destroyed before the new one wakes.
    EXPECT_THAT(TakeChanges(), ElementsAre("menu.OnDisable", "menu.OnDestroy", "bird.Awake", "bird.OnEnable"));
    EXPECT_EQ(engine.activeSceneIndex(), 2);
    EXPECT_EQ(engine.Find("menu"), nullptr);
    ASSERT_NE(engine.Find("bird"), nullptr);
    EXPECT_EQ(engine.Find("bird")->sceneIndex(), 2);
    // Only 0 to 2 are registered, and a bad index must throw at the call itself, not later when
    // the frame ends.
    EXPECT_THROW(engine.LoadScene(9), std::out_of_range);
    EXPECT_THROW(engine.LoadSceneAsync(9), std::out_of_range);
}

TEST_F(ScenesTest, SurvivorsKeepTheirChildrenAndRoutines) {
    engine.LoadSceneNow(0);
    GameObject* holder = engine.Find("holder");
    int survivorFrames = 0, sceneFrames = 0;
    holder->GetComponent<Probe>()->StartRoutine(CountFrames(survivorFrames));
    engine.Find("ring")->GetComponent<Probe>()->StartRoutine(CountFrames(sceneFrames));
    int unownedTimer = 0;
    // No owner is passed, so nothing ties this timer to the scene. Its period equals the frame
    // length, giving one tick per frame.
    engine.scheduler().Every(0.02, [&] { ++unownedTimer; });
    Frame();
    TakeChanges();
    engine.LoadScene(1);
    Frame();
    EXPECT_THAT(TakeChanges(), ElementsAre("ring.OnDisable", "ring.OnDestroy", "menu.Awake", "menu.OnEnable"));
    EXPECT_EQ(engine.Find("holder"), holder);
    EXPECT_NE(engine.Find("manager"), nullptr);
    EXPECT_EQ(holder->sceneIndex(), -1);
    // Baselines are taken after the switch, so the checks don't depend on how often each counter
    // ran in the switching frame itself.
    const int survivorBefore = survivorFrames;
    const int sceneBefore = sceneFrames;
    const int timerBefore = unownedTimer;
    Frame();
    Frame();
    EXPECT_EQ(survivorFrames, survivorBefore + 2);
    EXPECT_EQ(sceneFrames, sceneBefore);
    EXPECT_EQ(unownedTimer, timerBefore + 2);
}

TEST_F(ScenesTest, AsyncLoadClimbsToNinetyPercentAndWaitsForActivation) {
    engine.LoadSceneNow(0);
    Frame();
    auto load = engine.LoadSceneAsync(1);
    // Set before the first frame, so the load can't activate on its own. Progress then rises by
    // 0.3 a frame and stays at 0.9 from the third frame on.
    load->allowSceneActivation = false;
    bool completed = false;
    load->completed = [&] { completed = true; };
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        Frame();
        progress.push_back(load->progress);
    }
    EXPECT_THAT(progress, ElementsAre(::testing::FloatEq(0.3f), ::testing::FloatEq(0.6f), ::testing::FloatEq(0.9f),
                                      ::testing::FloatEq(0.9f), ::testing::FloatEq(0.9f)));
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(engine.activeSceneIndex(), 0);
    EXPECT_NE(engine.Find("ring"), nullptr);
    TakeChanges();
    load->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_THAT(TakeChanges(), ElementsAre("ring.OnDisable", "ring.OnDestroy", "menu.Awake", "menu.OnEnable"));
    Frame();
    EXPECT_THAT(TakeChanges(), IsEmpty());  // a finished load does not load again
}

TEST_F(ScenesTest, ObjectsCreatedAfterLoadBelongToTheNewScene) {
    engine.LoadSceneNow(1);
    GameObject* extra = engine.CreateObject("extra");
    EXPECT_EQ(extra->sceneIndex(), 1);
    // The raw pointer can't be tested once the object is destroyed; the reference turns false
    // instead.
    ObjectRef ref = extra;
    engine.LoadScene(2);
    Frame();
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace qv::test
