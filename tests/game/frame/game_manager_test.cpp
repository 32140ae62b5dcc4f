/*
 * Covers the manager that holds the game state: how changes are announced, how a newer manager
 * takes over from an older one, and how each mode start leads to its scene. Listeners register
 * with the class, not with an instance, so they can be in place before a manager exists and hear
 * what it announces while being added. Tests that load scenes begin with StartToMenu; the others
 * create a manager on a bare object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame_fixture.hpp"
#include "game/frame/cleanable.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/scene_const.hpp"

namespace qv::test {
namespace {

class GameManagerTest : public FrameTest {
protected:
    GameManager* AddManager(const char* name) {
        GameObject* o = engine.CreateObject(name);
        return o->AddComponent<GameManager>();
    }
    // The vector is captured by reference, so it must outlive the subscription. The caller has to
    // keep the returned value, because recording stops when it is destroyed.
    Subscription Record(std::vector<GameState>& into) {
        return GameManager::AddGameStateChanged([&into](GameState s) { into.push_back(s); });
    }
};

TEST_F(GameManagerTest, AnnouncesEachRealChangeOnceInRegistrationOrder) {
    std::vector<int> order;
    std::vector<GameState> heard;
    auto first = GameManager::AddGameStateChanged([&](GameState) { order.push_back(1); });
    auto second = GameManager::AddGameStateChanged([&](GameState) { order.push_back(2); });
    auto recorder = Record(heard);

    // Added after the listeners, since the first Entry is announced during this very call.
    GameManager* gm = AddManager("GameManager");
    EXPECT_EQ(gm->gameState(), GameState::Entry);  // the first manager announces Entry at awake
    gm->SetGameState(GameState::Entry);
    gm->Play();
    gm->Play();
    gm->GameOver();
    // Five state settings, counting the one at awake, give three announcements: the repeated Entry
    // and the second Play change nothing. Two ordered listeners therefore leave 1, 2 three times.
    EXPECT_EQ(heard, (std::vector<GameState>{GameState::Entry, GameState::Playing, GameState::GameOver}));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2, 1, 2}));

    recorder.Cancel();
    gm->Play();
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(GameManagerTest, ListenerLeavingDuringAnAnnouncementDoesNotDisturbIt) {
    std::vector<GameState> heard;
    Subscription self;
    // Declared first and assigned afterwards so that the lambda can cancel its own subscription.
    // That happens on the Entry announcement, and the recorder registered after it must still hear
    // the same one.
    self = GameManager::AddGameStateChanged([&](GameState) { self.Cancel(); });
    auto recorder = Record(heard);
    GameManager* gm = AddManager("GameManager");
    gm->Play();
    EXPECT_FALSE(self.active());
    EXPECT_EQ(heard, (std::vector<GameState>{GameState::Entry, GameState::Playing}));
}

TEST_F(GameManagerTest, NewerManagerReplacesTheOlderSilentlyAndKeepsTheState) {
    GameManager* older = AddManager("Older");
    older->GameOver();
    const ObjectRef olderObject = older->gameObject().ref();

    // Recording starts only after the older manager's GameOver, so anything heard would come from
    // the replacement itself.
    std::vector<GameState> heard;
    auto recorder = Record(heard);
    GameManager* newer = AddManager("Newer");

    // Checked without a tick in between: the replaced object is gone immediately, not at the end
    // of a frame.
    EXPECT_FALSE(olderObject) << "the older manager's object goes at once";
    EXPECT_EQ(GameManager::instance(), newer);
    EXPECT_EQ(&GameManager::Instance(), newer);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(newer->gameState(), GameState::GameOver);
    EXPECT_EQ(newer->gameObject().sceneIndex(), -1) << "it survives scene loads";
}

TEST_F(GameManagerTest, DestroyedManagerIsNoLongerRegistered) {
    GameManager* gm = AddManager("GameManager");
    engine.Destroy(&gm->gameObject());
    // The registration is checked only after a frame, which gives the requested destruction time
    // to take place.
    Tick();
    EXPECT_EQ(GameManager::instance(), nullptr);
}

TEST_F(GameManagerTest, KeepsTheScreenAwakeAndCountsFrames) {
    AddManager("GameManager");
    // The counter is static and keeps its value between tests, so only the difference is
    // meaningful.
    const int before = GameUtil::frameCnt;
    Tick(3);
    EXPECT_EQ(GameUtil::frameCnt, before + 3);
    EXPECT_TRUE(Screen::neverSleep);
}

struct CountingCleanable : Component, ICleanable {
    int cleaned = 0;
    void CleanSelf() override { ++cleaned; }
};

TEST_F(GameManagerTest, ReturningToTheMenuCleansTheFlowWorldGenerator) {
    StartToMenu();
    GameManager::Instance().ToMain();  // no generator: nothing to clean
    // Lets the requested menu load finish before the generator is created, so that the load does
    // not take the generator away.
    Tick(2);
    GameObject* generator = engine.CreateObject("ZenWorldGenerator");
    auto* own = generator->AddComponent<CountingCleanable>();
    auto* below = engine.CreateObject("Flow", &generator->transform())->AddComponent<CountingCleanable>();
    GameManager::Instance().ToMain();
    // No tick has passed, so the cleaning happens inside ToMain itself, before the scene changes,
    // and reaches children as well as the object.
    EXPECT_EQ(own->cleaned, 1);
    EXPECT_EQ(below->cleaned, 1);
}

TEST_F(GameManagerTest, ModeStartsRememberTheBirdAndLoadTheirScene) {
    StartToMenu();
    engine.Find("Player")->transform().SetPosition({3, 40, 7});
    struct Case {
        void (GameManager::*start)();
        int scene;
    };
    // Story's own manager, which puts the bird back there, comes with Story mode: it goes last.
    for (const Case& c : {Case{&GameManager::StartGamePlay, SceneConst::voyage}, Case{&GameManager::StartZen, SceneConst::flow},
                          Case{&GameManager::StartGalaxy, SceneConst::Galaxy}, Case{&GameManager::StartGuard, SceneConst::guard},
                          Case{&GameManager::ToMain, SceneConst::main}, Case{&GameManager::StartStory1, SceneConst::Story1}}) {
        (GameManager::Instance().*c.start)();
        EXPECT_EQ(GameUtil::absStart, glm::vec3(3, 40, 7));
        // One frame carries out the requested load; the second one, below, runs the new scene's
        // starts.
        Tick();
        EXPECT_EQ(engine.activeSceneIndex(), c.scene);
        if (c.scene == SceneConst::Story1) break;
        Tick();  // the scene's starts put the bird back where it was
        EXPECT_EQ(engine.Find("Player")->transform().position(), glm::vec3(3, 40, 7));
    }
}

}  // namespace
}  // namespace qv::test
