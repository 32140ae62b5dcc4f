/*
 * Exercises three kinds of manager lookup through the frame fixture's engine.
 * TimeManager::Instance() gives a reference and throws when no scene holds one, while
 * FadeInOut::Instance() gives null. A self-registering Singleton keeps its first component and
 * turns later ones away. The tests add, switch off and destroy holders or load scenes between
 * lookups, so a stale cached result would show up as a wrong pointer.
 */
#include <gtest/gtest.h>

#include "frame_fixture.hpp"
#include "game/frame/dont_destroy_on_load.hpp"
#include "game/frame/fade_in_out.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/scene_const.hpp"
#include "game/frame/time_manager.hpp"

namespace qv::test {
namespace {

// Counts its AwakeInit calls, so a test can tell the component that became the instance from one
// that was turned away.
class Keeper : public Singleton<Keeper> {
public:
    int woken = 0;

protected:
    void AwakeInit() override { ++woken; }
};

using SingletonTest = FrameTest;

// The type name reaches only the log line here; the exception's own text is the bare suffix with
// its leading space.
TEST_F(SingletonTest, MissingProcessWideManagerLogsItsNameAndRaises) {
    try {
        TimeManager::Instance();
        FAIL() << "no scene holds a TimeManager";
    } catch (const NotMonoError& e) {
        EXPECT_STREQ(e.what(), " Not mono");
    }
    EXPECT_TRUE(Logged("TimeManager Not mono"));
}

TEST_F(SingletonTest, ProcessWideManagerIsFoundAgainOnceTheCachedOneIsGone) {
    GameObject* first = engine.CreateObject("First");
    auto* a = first->AddComponent<TimeManager>();
    EXPECT_EQ(&TimeManager::Instance(), a);
    first->SetActive(false);
    EXPECT_EQ(&TimeManager::Instance(), a) << "an inactive manager is still the manager";

    // The replacement is added before the frame runs, so the lookup after it has one live manager
    // to find in place of the cached one.
    engine.Destroy(first);
    auto* b = engine.CreateObject("Second")->AddComponent<TimeManager>();
    Tick();
    EXPECT_EQ(&TimeManager::Instance(), b);
}

TEST_F(SingletonTest, SceneSingletonIsNullWithoutOneAndFoundInEachScene) {
    engine.LoadSceneNow(SceneConst::load);
    EXPECT_EQ(FadeInOut::Instance(), nullptr);
    engine.LoadSceneNow(SceneConst::voyage);
    FadeInOut* journeyFade = FadeInOut::Instance();
    ASSERT_NE(journeyFade, nullptr);
    engine.LoadSceneNow(SceneConst::flow);
    FadeInOut* flowFade = FadeInOut::Instance();
    ASSERT_NE(flowFade, nullptr);
    EXPECT_EQ(flowFade->gameObject().sceneIndex(), SceneConst::flow);
}

TEST_F(SingletonTest, SceneSingletonMissedOnceIsFoundWhenOneIsAddedLater) {
    EXPECT_EQ(FadeInOut::Instance(), nullptr);
    EXPECT_EQ(FadeInOut::Instance(), nullptr) << "asked again with nothing new";
    GameObject* holder = engine.CreateObject("Holder");
    // The holder is switched off before the component goes on, so the lookup has to find a fade on
    // an inactive object.
    holder->SetActive(false);
    auto* fade = holder->AddComponent<FadeInOut>();
    EXPECT_EQ(FadeInOut::Instance(), fade) << "a miss must not hide a manager attached after it";
}

// The second Keeper never runs AwakeInit and its whole object is marked for destruction, not just
// the component. The first is still the instance after the next scene load and has woken exactly
// once.
TEST_F(SingletonTest, SelfRegisteringSingletonKeepsTheFirstAcrossSceneLoads) {
    engine.LoadSceneNow(SceneConst::main);
    auto* first = engine.CreateObject("KeeperA")->AddComponent<Keeper>();
    GameObject* secondObject = engine.CreateObject("KeeperB");
    auto* second = secondObject->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(second->woken, 0);
    EXPECT_TRUE(secondObject->destroying());

    engine.LoadSceneNow(SceneConst::voyage);
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(first->woken, 1);
}

TEST_F(SingletonTest, SecondPersistentHolderGoesAtOnceAndItsManagersNeverWake) {
    engine.LoadSceneNow(SceneConst::load);
    GameManager* manager = GameManager::instance();
    ASSERT_NE(manager, nullptr);
    // Puts the first manager into a state of its own, so the IsPlaying check below would notice if
    // the duplicate had taken over or reset it.
    manager->Play();

    // A later scene arriving with a holder of its own, managers and all.
    engine.BeginBuild();
    GameObject* duplicate = engine.CreateObject("DontDestroyOnLoad4Data");
    duplicate->AddComponent<DontDestroyOnLoad4Data>();
    duplicate->AddComponent<GameManager>();
    // Taken before EndBuild, because the duplicate is gone by the time that returns and the raw
    // pointer may not be used any more; the reference then tests false.
    const ObjectRef duplicateRef = duplicate->ref();
    engine.EndBuild();

    EXPECT_FALSE(duplicateRef);
    EXPECT_EQ(GameManager::instance(), manager);
    EXPECT_TRUE(manager->IsPlaying());

    engine.LoadSceneNow(SceneConst::main);
    EXPECT_EQ(GameManager::instance(), manager) << "the first holder survives the scene load";
    EXPECT_NE(DontDestroyOnLoad4Data::Instance(), nullptr);
}

}  // namespace
}  // namespace qv::test
