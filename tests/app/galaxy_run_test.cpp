/*
 * Solves a puzzle without knowing its answer beforehand. A scouting run in one data folder dumps
 * the riddles with their scrambled crystals, and the test turns those into timed touch events. The
 * events are then played twice on a second folder prepared in the same way. Both folders need the
 * same seed and the same stored galaxy, or the crystals found by the scout would not fit the later
 * runs.
 */
#include <memory>

#include "app/game_setup.hpp"
#include "app/headless_fixture.hpp"
#include "app/headless_run.hpp"
#include "engine/input/input_script.hpp"
#include "engine/store/sqlite_store.hpp"
#include "game/frame/store_key.hpp"
#include "platform/paths.hpp"

namespace qv {
namespace {

// Galaxy mode with one galaxy met and not solved, so that it is the one shown: a script solves
// it by touching the crystals its riddles were scrambled with, found in the state dump of an
// earlier run.
class GalaxyRunTest : public HeadlessRunFixture {
protected:
    static constexpr const char* kMet = "BRKZT";

    void SetUp() override {
        HeadlessRunFixture::SetUp();
        options_.seed = 7;
        options_.mode = StartMode::Galaxy;
    }
    static void MeetOne(const std::filesystem::path& dataDir) {
        ASSERT_TRUE(EnsureDataDir(dataDir));
        // The folder must exist before the store is opened in it. The store closes when this
        // function returns, so the run that follows opens the file afresh.
        std::unique_ptr<SqliteStore> store = SqliteStore::Open(StoreFile(dataDir));
        ASSERT_NE(store, nullptr);
        // The list is kept as JSON text in a string value, here an array of one name.
        store->SetString(StoreKey::meet_constellation_name_list, nlohmann::json::array({kMet}).dump());
        store->SetInt(StoreKey::constellation_cnt, 3);
        ASSERT_TRUE(store->Save());
    }
    nlohmann::json Run(double seconds, std::optional<InputScript> script = std::nullopt) {
        options_.seconds = seconds;
        EXPECT_EQ(RunHeadless(options_, input_, GameSetUpFor(options_, input_), std::move(script)), 0);
        return Dump();
    }
};

TEST_F(GalaxyRunTest, AScriptSolvesTheGalaxyShownWhichIsRecordedAndPaysItsGemsOnce) {
    // Copied before options_.dataDir is pointed at the scout's folder, so that the fixture's own
    // folder can be restored below.
    const auto solvingData = *options_.dataDir;
    options_.dataDir = dir_ / "scout";
    MeetOne(*options_.dataDir);
    MeetOne(solvingData);
    const nlohmann::json scout = Run(3);
    const nlohmann::json& shown = scout["galaxy"];
    ASSERT_TRUE(shown.contains("riddles"));
    ASSERT_GE(shown["riddles"].size(), 1u);
    nlohmann::json events = nlohmann::json::array();
    // The first touch comes one second after the scout's clock ended, and the others follow 0.1
    // seconds apart.
    double at = scout["time"].get<double>() + 1;
    for (const auto& riddle : shown["riddles"]) {
        EXPECT_FALSE(riddle["solved"].get<bool>());
        for (const auto& crystal : riddle["scramble"]) {
            events.push_back({{"time", at}, {"type", "debug"}, {"name", "riddle_touch"}, {"riddle", riddle["idx"]},
                              {"crystal", crystal}});
            at += 0.1;
        }
    }
    const std::string name = shown["name"].get<std::string>();
    EXPECT_EQ(name, kMet);
    const int gems = std::min(shown["stars"].get<int>(), 100);

    options_.dataDir = solvingData;
    for (int round = 0; round < 2; ++round) {
        // If the scout's time was 3 and there are ten crystals, the touches fall from 4.0 to 4.9,
        // at ends on 5.0, and the run lasts 5 - 3 + 6 = 8 seconds.
        const nlohmann::json solved = Run(at - scout["time"].get<double>() + 6, InputScript::Parse(events.dump()));
        EXPECT_EQ(solved["galaxy"]["name"], name);
        for (const auto& riddle : solved["galaxy"]["riddles"]) EXPECT_TRUE(riddle["solved"].get<bool>());
        // Round 1 starts on the store round 0 saved, so a name recorded twice would show here as a
        // second entry.
        EXPECT_EQ(solved["galaxy"]["solved"], nlohmann::json::array({name}));
        EXPECT_EQ(solved["store"]["static:catch_constellation_name_list"], nlohmann::json::array({name}).dump());
        // The second solve of the same galaxy pays nothing.
        EXPECT_EQ(solved["store"]["account:crystal_cnt"], gems) << "round " << round;
    }
}

}  // namespace
}  // namespace qv
