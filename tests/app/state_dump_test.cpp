/*
 * Checks the JSON picture of a running engine that StateDump builds and writes. The fixture sets
 * up a small scene, ticks it at half speed and fills a memory store with one value of each kind;
 * the tests build a dump from these and compare it field by field. Extra sections are registered
 * with StateDump itself and not with an engine, so they outlast a test unless removed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/state_dump.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/random_seed.hpp"
#include "engine/store/memory_store.hpp"
#include "temp_file.hpp"

namespace qv {
namespace {

class StateDumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two objects of one name, an inactive one and a child: enough to show that the dump
        // counts by name, leaves out what is switched off and goes below the top level.
        engine_.RegisterScene(2, "Journey", [](Engine& e) {
            e.CreateObject("Wisp");
            e.CreateObject("Wisp");
            e.CreateObject("Hidden")->SetActive(false);
            GameObject* player = e.CreateObject("Player");
            e.CreateObject("Trail", &player->transform());
        });
        engine_.LoadSceneNow(2);
        // Set before the first tick, so all three run at half speed: 0.1 s of real time, 0.05 s of
        // game time.
        engine_.time().timeScale = 0.5;
        for (int i = 0; i < 3; ++i) engine_.Tick(1.0 / 30);
        store_.SetInt("account:crystal_cnt", 12);
        store_.SetFloat("setting:music_volume", 0.1f);
        store_.SetString("static:meet_constellation_name_list", "[\"ORION\"]");
        SetProgramSeed(7);
    }
    // Runs after a failed test too, so no section leaks into the next one. Most tests never add
    // these names, so removing an absent one has to be harmless.
    void TearDown() override {
        StateDump::RemoveSection("player");
        StateDump::RemoveSection("broken");
    }

    Engine engine_;
    MemoryStore store_;
};

TEST_F(StateDumpTest, HoldsTheClocksTheSceneTheActiveObjectsAndTheStore) {
    const nlohmann::json dump = StateDump::Build(engine_, &store_);
    EXPECT_EQ(dump["frame"], 3);
    EXPECT_NEAR(dump["time"].get<double>(), 3 * 0.5 / 30, 1e-12);
    EXPECT_NEAR(dump["realTime"].get<double>(), 3.0 / 30, 1e-12);
    EXPECT_EQ(dump["timeScale"], 0.5);
    EXPECT_EQ(dump["scene"], 2);
    EXPECT_EQ(dump["sceneName"], "Journey");
    EXPECT_EQ(dump["seed"], 7);
    EXPECT_EQ(dump["objects"], nlohmann::json({{"Wisp", 2}, {"Player", 1}, {"Trail", 1}}));
    EXPECT_EQ(dump["store"]["account:crystal_cnt"], 12);
    // Widened to double, 0.1f is 0.10000000149, which would not equal 0.1.
    EXPECT_EQ(dump["store"]["setting:music_volume"], 0.1) << "a float reads as the number it was set to";
    EXPECT_EQ(dump["store"]["static:meet_constellation_name_list"], "[\"ORION\"]");
}

TEST_F(StateDumpTest, LaterLayersAddSectionsAndABrokenOneCostsOnlyItself) {
    StateDump::AddSection("player", [] { return nlohmann::json({{"health", 3}}); });
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void.
    StateDump::AddSection("broken", []() -> nlohmann::json { throw std::runtime_error("no bird"); });
    // The store may be null; the dump then has an empty "store" and not a missing one.
    const nlohmann::json dump = StateDump::Build(engine_, nullptr);
    EXPECT_EQ(dump["player"]["health"], 3);
    EXPECT_EQ(dump["broken"]["error"], "no bird");
    EXPECT_TRUE(dump["store"].empty());
    // A name the dump uses itself can't be taken by a section.
    EXPECT_THROW(StateDump::AddSection("frame", [] { return nlohmann::json(); }), std::invalid_argument);

    StateDump::RemoveSection("player");
    EXPECT_FALSE(StateDump::Build(engine_, nullptr).contains("player"));
}

TEST_F(StateDumpTest, WritesJsonThatReadsBackAndReportsAnUnwritableFile) {
    const std::filesystem::path file = test::TempFile("dump.json");
    // The length is given, so the two bytes go in exactly as they are.
    store_.SetString("odd", std::string("\xff\xfe", 2));  // not UTF-8: replaced, not fatal
    const nlohmann::json dump = StateDump::Build(engine_, &store_);
    ASSERT_TRUE(StateDump::Write(file, dump));
    std::ifstream in(file);
    const nlohmann::json back = nlohmann::json::parse(in);
    EXPECT_EQ(back["objects"], dump["objects"]);
    EXPECT_EQ(back["frame"], 3);
    std::filesystem::remove(file);

    // A folder that doesn't exist is reported by the return value, not by an exception.
    EXPECT_FALSE(StateDump::Write("/nonexistent-folder/dump.json", dump));
}

}  // namespace
}  // namespace qv
