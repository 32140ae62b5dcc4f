#include "app/game_setup.hpp"
#include "app/headless_fixture.hpp"
#include "app/headless_run.hpp"
#include "engine/input/input_script.hpp"

namespace qv {
namespace {

using FlowRunTest = HeadlessRunFixture;

// The menu's Flow button waits for Flow to be bought or the bird hurt; the script's event opens it
// as buying does, for good, and the next run on the same save still has it.
TEST_F(FlowRunTest, TheFlowOpenEventOpensFlowInTheStoreForTheNextRunToo) {
    options_.seconds = 2;
    const InputScript script = InputScript::Parse(R"([{"time": 1, "type": "debug", "name": "flow_open"}])");
    ASSERT_EQ(RunHeadless(options_, input_, GameSetUpFor(options_, input_), script), 0);
    EXPECT_EQ(Dump()["settings"]["zenEnable"], true);

    ASSERT_EQ(RunHeadless(options_, input_, GameSetUpFor(options_, input_), std::nullopt), 0);
    EXPECT_EQ(Dump()["settings"]["zenEnable"], true) << "kept in the store";
}

}  // namespace
}  // namespace qv
