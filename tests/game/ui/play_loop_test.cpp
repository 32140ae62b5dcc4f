#include <gtest/gtest.h>

#include "game/frame/game_util.hpp"
#include "game/frame/store_key.hpp"
#include "game/progress/record_manager.hpp"
#include "game/progress/round_commit.hpp"
#include "game/progress/round_score_manager.hpp"
#include "ui_fixture.hpp"

namespace qv::test {
namespace {

// The whole loop by the panels' own buttons: play, fly, die, game over 0.6 s later, restart,
// die again, back to the menu; the records hold each run's distance once.
class PlayLoopTest : public UiTest {
protected:
    void PressButton(std::string_view name) {
        GameObject* o = engine.FindIncludingInactive(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(o->activeInHierarchy()) << name << " is not on screen";
        o->GetComponent<Button>()->Press();
    }
    // The bird gets `distance` north of where the run began (the test world has no physics).
    int Fly(float distance) {
        GameObject* bird = engine.Find("Player");
        bird->transform().SetPosition({0, GameUtil::GetStartPos().y + distance, 0});
        Seconds(1);
        return GameUtil::GetDistanceInt();
    }
    void DieAndSeeGameOver() {
        Die();
        Seconds(0.5);
        EXPECT_FALSE(Shown(Ui().gameOverUI));
        Seconds(0.15);
        EXPECT_TRUE(Shown(Ui().gameOverUI));
    }
};

TEST_F(PlayLoopTest, PlayDieRestartDieAndReturnToTheMenu) {
    RecordManager& records = RecordManager::Instance();
    PressButton("PlayBtn");
    ASSERT_TRUE(TickUntilScene(SceneConst::voyage));
    Tick();
    ASSERT_TRUE(Shown(Ui().gameplayUI));

    const int first = Fly(320);
    EXPECT_EQ(first, 320);
    DieAndSeeGameOver();
    EXPECT_EQ(records.total_distance, first);

    PressButton("RestartBtn");
    Tick(2);  // the scene is built again at the end of the frame, and starts on the next
    ASSERT_EQ(engine.activeSceneIndex(), SceneConst::voyage);
    EXPECT_TRUE(Game().IsPlaying());
    EXPECT_TRUE(Shown(Ui().gameplayUI));
    EXPECT_FALSE(PauseManager::Instance().GetPaused());
    EXPECT_EQ(records.total_distance, first) << "the restart's save did not count the run again";

    const int second = Fly(150);
    DieAndSeeGameOver();
    PressButton("ReturnBtn");
    ASSERT_TRUE(TickUntilScene(SceneConst::main));
    Tick();
    EXPECT_TRUE(Game().IsMainEntry());
    EXPECT_TRUE(Shown(Ui().gameEntryUI));
    EXPECT_FALSE(Shown(Ui().gameOverUI));
    EXPECT_EQ(records.total_distance, first + second);
    EXPECT_EQ(records.max_distance, std::max(first, second));
    EXPECT_EQ(store.GetInt(StoreKey::total_distance), first + second);
}

// Every way a round ends commits it once: its distance enters the total once and its score
// reaches the best score, whichever button (if any) follows, and committing again changes nothing.
class RoundEndTest : public PlayLoopTest {
protected:
    enum class End { GameOver, Restart, Return, MenuWhileFlying, Quit, Checkpoint };
    void EndRound(End end) {
        switch (end) {
            case End::GameOver: DieAndSeeGameOver(); break;
            case End::Restart:
            case End::Return:
                DieAndSeeGameOver();
                PressButton(end == End::Restart ? "RestartBtn" : "ReturnBtn");
                Tick(2);
                break;
            case End::MenuWhileFlying: Ui().ReturnToMain(); break;
            // What the program does on its way out (window closed, SIGINT, SIGTERM).
            case End::Quit: EXPECT_TRUE(RoundCommit::Commit()); break;
            case End::Checkpoint: Seconds(RoundCommit::checkpointSeconds); break;
        }
    }
};

TEST_F(RoundEndTest, EveryWayARoundEndsCommitsItOnce) {
    const std::pair<const char*, End> cases[] = {
        {"game over, no button", End::GameOver},     {"game over, then restart", End::Restart},
        {"game over, then return", End::Return},     {"return to the menu while flying", End::MenuWhileFlying},
        {"the program quits while flying", End::Quit}, {"a checkpoint while flying", End::Checkpoint},
    };
    for (const auto& [name, end] : cases) {
        SCOPED_TRACE(name);
        RecordManager::Instance().ResetData();
        if (!Game().IsPlaying()) {
            Ui().PlayBtn();
            ASSERT_TRUE(TickUntilScene(SceneConst::voyage));
            Tick();
        }
        ASSERT_TRUE(Game().IsPlaying());
        const int flown = Fly(250);
        RoundScoreManager::Instance().totalScore = 70;
        EndRound(end);
        EXPECT_EQ(store.GetInt(StoreKey::total_distance), flown);
        EXPECT_EQ(store.GetInt(StoreKey::max_distance), flown);
        EXPECT_EQ(store.GetInt(StoreKey::highest_score), 70);
        RoundCommit::Commit();
        EXPECT_EQ(store.GetInt(StoreKey::total_distance), flown) << "a second commit counted the run again";
        if (!Game().IsMainEntry()) {
            Ui().ReturnToMain();
            ASSERT_TRUE(TickUntilScene(SceneConst::main));
        }
        Tick();
    }
}

}  // namespace
}  // namespace qv::test
