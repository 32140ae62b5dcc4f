/*
 * Follows mission progress from the sent event to the line on the play screen. Events go through
 * EventManager to TaskManager, which counts them in the current level's list and raises the level
 * once the whole list is complete; the lines pick up the change on a later tick. The lines keep
 * the finished level in its completed colour for a moment, so the manager's level and the shown
 * level differ for that time.
 */
#include <gtest/gtest.h>

#include "game/frame/event_manager.hpp"
#include "game/progress/task_manager.hpp"
#include "game/ui/mission_line_show.hpp"
#include "ui_fixture.hpp"

namespace qv::test {
namespace {

class MissionsTest : public UiTest {
protected:
    static TaskManager& Tasks() { return TaskManager::Instance(); }
    static void Send(RecordEventType type) { EventManager::Instance().SendEvent(RecordEvent(type)); }
    // The play screen's lines.
    std::vector<MissionLineShow*> Lines() const {
        // Reads the lines in the order the engine finds them; the tests take index 0 as the dash
        // and 1 as the destroyed wisp.
        std::vector<MissionLineShow*> lines;
        for (MissionLineShow* l : engine.FindObjectsOfType<MissionLineShow>()) {
            if (l->gameObject().activeInHierarchy()) lines.push_back(l);
        }
        return lines;
    }
    static Text& TextOf(MissionLineShow* line) { return *line->GetComponent<Text>(); }
};

TEST_F(MissionsTest, ADashAndADestroyedWispCompleteLevelOneThenTheNextLevelIsShown) {
    PlayJourney();
    Tick();
    std::vector<MissionLineShow*> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(TextOf(lines[0]).text, "Dash");
    EXPECT_EQ(TextOf(lines[1]).text, "Destroy");
    const glm::vec4 first = TextOf(lines[0]).color;

    Send(RecordEventType::dash_used);
    Tick();
    EXPECT_TRUE(lines[0]->Completed);
    EXPECT_FALSE(lines[1]->Completed);
    // One of two missions is done, and the level rises only when both are.
    EXPECT_EQ(Tasks().currentLevelNum, 1);
    Send(RecordEventType::enemy_destroy);
    Tick();
    EXPECT_EQ(Tasks().currentLevelNum, 2) << "completing a level raises the level";
    // The manager is already at level 2 here, while the same line objects still show level 1 as
    // done.
    for (MissionLineShow* line : lines) {
        EXPECT_TRUE(line->Completed);
        EXPECT_EQ(TextOf(line).color, MissionLineShow::kCompleteColor);
    }

    // A moment later the lines count level 2, from zero.
    Seconds(MissionLineShow::kCompletedShowTime + 0.1);
    for (MissionLineShow* line : lines) {
        EXPECT_FALSE(line->Completed);
        EXPECT_EQ(TextOf(line).color, first);
    }
    EXPECT_EQ(Tasks().cur_missions, Tasks().config.getMissions(2));
    EXPECT_EQ((*Tasks().cur_missions)[0].currentCount, 0);
}

TEST_F(MissionsTest, EventsCountInEveryStateAndTwoDashesStayOneLine) {
    // In the menu, with no bird near: the missions still hear it.
    Send(RecordEventType::dash_used);
    Send(RecordEventType::dash_used);
    // Counting goes on past the single dash needed, and the level stays because no wisp has been
    // destroyed.
    EXPECT_EQ((*Tasks().cur_missions)[0].currentCount, 2);
    EXPECT_EQ(Tasks().GetCurrentTaskLineDesc(0), "Dash");
    EXPECT_TRUE(Tasks().GetCurrentTaskLineComplete(0));
    EXPECT_EQ(Tasks().GetCurrentTaskLineDesc(2), "") << "past the list's end";
    // The third argument is the count, and it appears in the text when it is 3; the dash line
    // above, which one event completes, carries no number.
    EXPECT_EQ(MissionConfig::GenMission(RecordEventType::dash_used, 7, 3).GetDesc(), "Dash3次");
    EXPECT_EQ(MissionConfig::GenMission(RecordEventType::dash_used, 7, 3).missonEvent.degree, 1);
}

TEST_F(MissionsTest, AfterTheLastLevelTheListStaysComplete) {
    for (int level = 1; level <= 3; ++level) {
        EXPECT_EQ(Tasks().currentLevelNum, level);
        Send(RecordEventType::dash_used);
        Send(RecordEventType::enemy_destroy);
    }
    // The third pass completed level 3, and with no level after it the number stays and the
    // finished list remains current.
    EXPECT_EQ(Tasks().currentLevelNum, 3);
    EXPECT_TRUE(Tasks().completeCurrentMissions());
    Send(RecordEventType::dash_used);
    EXPECT_EQ(Tasks().currentLevelNum, 3);
    // The last list keeps counting: one dash from the loop's third pass and one from the line
    // above make 2.
    EXPECT_EQ((*Tasks().cur_missions)[0].currentCount, 2);
}

}  // namespace
}  // namespace qv::test
