#include "app/game_setup.hpp"
#include "app/headless_fixture.hpp"
#include "app/headless_run.hpp"

namespace qv {
namespace {

// The story played through by the pilot at a fixed seed: the pylon brings the dawn, the gate
// splits, the last road's end returns to the menu.
class StoryRunTest : public HeadlessRunFixture {
protected:
    void SetUp() override {
        HeadlessRunFixture::SetUp();
        options_.seed = 7;
        options_.mode = StartMode::Story;
        options_.autopilot = true;
    }
    nlohmann::json RunFor(int seconds) {
        options_.seconds = seconds;
        const GameSetUp full = GameSetUpFor(options_, input_);
        EXPECT_EQ(RunHeadless(options_, input_, full, std::nullopt), 0);
        return Dump();
    }
};

TEST_F(StoryRunTest, ThePilotFliesTheDawnThroughTheGateToTheEndAndBackToTheMenu) {
    const nlohmann::json story = RunFor(25)["story"];
    ASSERT_TRUE(story.is_object()) << story.dump();
    EXPECT_EQ(story["skyAsked"], (nlohmann::json{"hold 5", "slide 6", "default clouds"}));
    EXPECT_GE(story["pylonLight"].get<int>(), 1) << "the bird's touch lit the story pylon";
    EXPECT_EQ(story["stage"], 1);
    EXPECT_FALSE(story["sealOn"].get<bool>());
    EXPECT_TRUE(story["gateSplit"].get<bool>());
    EXPECT_TRUE(story["road1Open"].get<bool>());
}

TEST_F(StoryRunTest, TheLastRoadsEndReturnsToTheMenu) {
    const nlohmann::json dump = RunFor(45);
    EXPECT_EQ(dump["gameState"], "Entry");
    EXPECT_TRUE(dump["story"].is_null());
}

}  // namespace
}  // namespace qv
