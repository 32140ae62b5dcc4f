#include <gtest/gtest.h>

#include <vector>

#include "content/templates/pool_warm_set.hpp"
#include "frame_fixture.hpp"
#include "engine/ui/image.hpp"
#include "game/frame/background_init.hpp"
#include "game/frame/entry_canvas.hpp"
#include "game/modes/entry_load_manager.hpp"
#include "game/frame/fade_in_out.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/load_ring_show.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/pause_manager.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/scene_const.hpp"
#include "game/frame/store_key.hpp"
#include "game/progress/record_manager.hpp"

namespace qv::test {
namespace {

using SceneFlowTest = FrameTest;

TEST_F(SceneFlowTest, StartUpWakesTheManagersThenPreparesTheData) {
    std::vector<GameState> heard;
    auto recorder = GameManager::AddGameStateChanged([&](GameState s) { heard.push_back(s); });
    engine.time().targetFrameRate = 60;
    engine.LoadSceneNow(SceneConst::load);
    Tick();

    EXPECT_EQ(heard, std::vector<GameState>{GameState::Entry});
    EXPECT_EQ(engine.time().targetFrameRate, 30);
    EXPECT_EQ(BackGroundInit::Instance().StraightReward, 20);
    EXPECT_EQ(store.GetInt(StoreKey::max_health), 1) << "the first run's upgrades are written";
}

TEST_F(SceneFlowTest, MenuAppearsOnlyOnceTheRingHasPassedNinetyFivePercent) {
    engine.LoadSceneNow(SceneConst::load);
    const LoadRingShow* ring = EntryLoadManager::Instance()->_LoadingRingShow.Get();
    ASSERT_NE(ring, nullptr);
    int frames = 0;
    while (engine.activeSceneIndex() == SceneConst::load && frames < 300) {
        const float fraction = ring->GetRateTime();
        Tick();
        ++frames;
        // The load itself is ready after a few frames and the pools are warm within the ring's
        // cycle; then only the ring holds it back.
        if (frames > 5 && engine.activeSceneIndex() == SceneConst::load) {
            const EntryLoadManager& loader = *EntryLoadManager::Instance();
            EXPECT_GE(loader.progress(), loader.poolsWarm() ? 90 : 0);
            EXPECT_LE(fraction, 0.95f) << "frame " << frames;
        }
    }
    ASSERT_EQ(engine.activeSceneIndex(), SceneConst::main);
    EXPECT_EQ(frames, 29) << "29 frames of 1/30 s is the first fraction above 0.95";
    for (const PoolWarmCount& warm : PoolWarmSet()) {
        if (!engine.resources().Has(warm.path)) continue;
        const SingleObjectPool* pool = ObjectPool::Instance().FindPool(warm.path);
        ASSERT_NE(pool, nullptr) << warm.path;
        EXPECT_GE(pool->instanceCount(), warm.count) << warm.path;
    }
    Tick();
    EXPECT_TRUE(GameManager::Instance().IsMainEntry());
    EXPECT_NE(FadeInOut::Instance(), nullptr);
}

// Start-up work beside the frames (the music composing on two cores) holds the menu back until
// it is done; the loading ring goes on cycling meanwhile.
TEST_F(SceneFlowTest, MenuWaitsForWhatTheLoadingScreenIsAskedToHoldFor) {
    engine.LoadSceneNow(SceneConst::load);
    bool holding = true;
    EntryLoadManager::Instance()->holdMenu = [&holding] { return holding; };
    for (int frame = 0; frame < 120; ++frame) Tick();
    EXPECT_EQ(engine.activeSceneIndex(), SceneConst::load) << "held for four seconds";
    holding = false;
    int frames = 0;
    while (engine.activeSceneIndex() == SceneConst::load && frames < 60) {
        Tick();
        ++frames;
    }
    EXPECT_EQ(engine.activeSceneIndex(), SceneConst::main) << "within one more turn of the ring";
}

// A slow device: the pools may still be warming when the logo screen switches off at 3 s, and a
// long frame may step over the ring's last 5 %; the menu must come all the same.
class SlowStartTest : public FrameTest, public ::testing::WithParamInterface<double> {};

TEST_P(SlowStartTest, MenuAppearsForAnyFrameTime) {
    engine.LoadSceneNow(SceneConst::load);
    int frames = 0;
    while (engine.activeSceneIndex() == SceneConst::load && frames < 600) {
        engine.Tick(GetParam());
        ++frames;
    }
    EXPECT_EQ(engine.activeSceneIndex(), SceneConst::main) << "still loading after 600 frames";
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, SlowStartTest, ::testing::Values(0.05, 0.059, 0.067, 0.1, 0.11, 0.13, 0.3, 0.5, 2.0));

TEST_F(SceneFlowTest, JourneyRunFromTheMenuAndBack) {
    StartToMenu();
    PauseManager& pause = PauseManager::Instance();

    // The play button: the mode's scene, then a pause; the scene's reset forces full speed.
    GameManager::Instance().StartGamePlay();
    pause.Pause();
    Tick(2);
    EXPECT_EQ(engine.activeSceneIndex(), SceneConst::voyage);
    EXPECT_TRUE(GameManager::Instance().IsPlaying());
    EXPECT_FALSE(pause.GetPaused());
    EXPECT_DOUBLE_EQ(engine.time().timeScale, 1.0);
    EXPECT_EQ(store.GetInt(StoreKey::round_cnt), 1);

    // The scene opens with a fade from black that clears in game time.
    FadeInOut* fade = FadeInOut::Instance();
    ASSERT_NE(fade, nullptr);
    EXPECT_GT(fade->color().a, 0.5f);
    Tick(60);
    EXPECT_FLOAT_EQ(fade->color().a, 0.0f);

    // The bird flies and the distance is measured from where the round began.
    GameObject* bird = engine.Find("Player");
    bird->transform().SetPosition({0, 250, 0});
    EXPECT_EQ(GameUtil::GetDistanceInt(), 250);

    GameManager::Instance().GameOver();
    GameManager::Instance().ToMain();
    Tick(2);
    EXPECT_EQ(engine.activeSceneIndex(), SceneConst::main);
    EXPECT_TRUE(GameManager::Instance().IsMainEntry());
    EXPECT_EQ(engine.Find("Player")->transform().position(), glm::vec3(0, 250, 0));
    EXPECT_EQ(GameUtil::GetDistanceInt(), 0) << "the reset measures from the new start";
}

// Each scene's opening fade blends from black by frame time x fadeSpeed a frame; a second fade
// started beside it would blend twice a frame and clear the screen twice as fast.
TEST_F(SceneFlowTest, EveryModeSceneOpensWithOneFadeFromBlackAndMeasuresFromItsStart) {
    StartToMenu();
    for (void (GameManager::*start)() : {&GameManager::StartGamePlay, &GameManager::StartStory1, &GameManager::ToMain}) {
        (GameManager::Instance().*start)();
        Tick(2);
        const FadeInOut* fade = FadeInOut::Instance();
        ASSERT_NE(fade, nullptr);
        const float before = fade->color().a;
        EXPECT_GT(before, 0.5f);
        Tick();
        const float weight = float(engine.time().deltaTime) * fade->fadeSpeed;
        EXPECT_NEAR(fade->color().a, before * (1 - weight), 1e-4) << int(engine.activeSceneIndex());
        EXPECT_EQ(GameUtil::GetDistanceInt(), 0) << int(engine.activeSceneIndex());
        engine.Find("Player")->transform().SetPosition({0, 250, 0});
    }
}

TEST_F(SceneFlowTest, TutorialShowsOnTheFirstTwoRoundsAndEveryTenth) {
    for (int round = 1; round <= 31; ++round) {
        const bool due = round == 1 || round == 2 || round == 10 || round == 20 || round == 30;
        EXPECT_EQ(TutorialDue(round), due) << "round " << round;
    }
}

TEST_F(SceneFlowTest, EachModeCountsItsOwnRounds) {
    StartToMenu();
    struct Case {
        void (GameManager::*start)();
        std::string_view key;
        GameState state;
    };
    for (int pass = 1; pass <= 2; ++pass) {
        for (const Case& c : {Case{&GameManager::StartGamePlay, StoreKey::round_cnt, GameState::Playing},
                              Case{&GameManager::StartZen, StoreKey::zen_round_cnt, GameState::Zen},
                              Case{&GameManager::StartGalaxy, StoreKey::galaxy_round_cnt, GameState::Galaxy},
                              Case{&GameManager::StartGuard, StoreKey::guard_round_cnt, GameState::Guard}}) {
            (GameManager::Instance().*c.start)();
            Tick(2);
            EXPECT_EQ(GameManager::Instance().gameState(), c.state);
            EXPECT_EQ(store.GetInt(c.key), pass) << c.key;
        }
    }
}

TEST_F(SceneFlowTest, LoadingScreenStepsStartedThereEndQuietlyAfterTheSceneIsGone) {
    StartToMenu();
    // The logo canvas's pending steps (rings, switching itself off at 3 s) outlive its scene.
    Tick(90);
    EXPECT_EQ(engine.errorCount(), 0) << engine.lastError();
    EXPECT_EQ(engine.activeSceneIndex(), SceneConst::main);
}

TEST_F(SceneFlowTest, CleanAreaWaitsTwoSecondsOfGameTimeAndEndsWithItsComponent) {
    StartToMenu();
    GameManager::Instance().StartGamePlay();
    Tick(2);
    auto* journey = engine.FindObjectOfType<GamePlayStateManager>();
    ASSERT_NE(journey, nullptr);

    GameObject* area = engine.CreateObject("CleanArea");
    journey->_CleanArea = area;
    PauseManager::Instance().Pause();
    Tick();  // a pause takes hold on the next frame
    journey->CleanArea();
    Tick(90);
    EXPECT_TRUE(area->activeSelf()) << "the wait stands still while paused";
    PauseManager::Instance().NoPauseForce();
    Tick(59);
    EXPECT_TRUE(area->activeSelf());
    Tick(2);
    EXPECT_FALSE(area->activeSelf());

    // A pending clean-up goes with the scene that asked for it; the area itself may live on.
    GameObject* lasting = engine.CreateObject("LastingArea");
    engine.DontDestroyOnLoad(lasting);
    journey->_CleanArea = lasting;
    journey->CleanArea();
    GameManager::Instance().ToMain();
    Tick(90);
    EXPECT_TRUE(lasting->activeSelf());
}

TEST_F(SceneFlowTest, DroppedRingGrowsFadesAndGoesBackToThePool) {
    StartToMenu();
    GameObject* holder = engine.Find("ObjectHolder");
    GameObject* ringObject = ObjectPool::Instance().GetObjLocal(&holder->transform(), {0, 0, 0}, PrefabPath::imageRing);
    // The loading scene's rings came back to the pool when it was unloaded.
    const size_t storedBefore = ObjectPool::Instance().FindPool(PrefabPath::imageRing)->storedCount();
    auto* ring = ringObject->GetComponent<LoadRingShow>();
    const Image* image = ringObject->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    ring->Init(4, 1);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    Tick(15);
    EXPECT_NEAR(ring->GetRateTime(), 0.5f, 0.02f);
    EXPECT_NEAR(ringObject->transform().localScale().x, 2.5f, 0.1f);
    EXPECT_NEAR(image->color.a, 0.5f, 0.02f);
    Tick(16);
    EXPECT_FALSE(ringObject->activeSelf()) << "a one-shot ring stops after its second";
    Tick(31);
    EXPECT_EQ(ObjectPool::Instance().FindPool(PrefabPath::imageRing)->storedCount(), storedBefore + 1);
}

}  // namespace
}  // namespace qv::test
