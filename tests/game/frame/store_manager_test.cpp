/*
 * Follows saved values from the components that own them, through StoreManager, down to the
 * key-value store underneath. Settings, upgrades, coins and records each read their keys when they
 * wake and write them in SaveData. Tests that need particular stored values therefore fill the
 * store before adding the owners, or call ReadAndPrepareData to read again. The checks look at
 * both ends: the owners' members, and the raw entries in the store.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "frame_fixture.hpp"
#include "game/frame/clear_game_data.hpp"
#include "game/frame/store_key.hpp"
#include "game/progress/coin_manager.hpp"
#include "game/progress/record_manager.hpp"
#include "game/profile/upgradable_data_provider.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv::test {
namespace {

// Counts the writes of each key.
class CountingStore : public MemoryStore {
public:
    // Counts before forwarding, so a write that repeats the stored value still counts. Only
    // integer writes are counted.
    void SetInt(std::string_view key, int value) override {
        ++writes[std::string(key)];
        MemoryStore::SetInt(key, value);
    }
    std::map<std::string, int> writes;
};

// Adds the owners on request rather than in a constructor, so a test can first seed the store or
// swap in another one.
class StoreTest : public FrameTest {
protected:
    // The four owners on one object, as the loading scene holds them; each reads at awake.
    void AddOwners() {
        GameObject* o = engine.CreateObject("Owners");
        settings = o->AddComponent<UserSettingManager>();
        upgrades = o->AddComponent<UpgradableDataProvider>();
        coins = o->AddComponent<CoinManager>();
        records = o->AddComponent<RecordManager>();
    }

    // These four stay null until AddOwners runs, so a test must call it before using any of them.
    UserSettingManager* settings = nullptr;
    UpgradableDataProvider* upgrades = nullptr;
    CoinManager* coins = nullptr;
    RecordManager* records = nullptr;
};

// An absent float reads as 1 while the other types read as zero, false or empty, so a volume that
// was never saved comes out at full.
TEST_F(StoreTest, EncodingsAndAbsentValues) {
    StoreManager& s = StoreManager::instance();
    EXPECT_EQ(s.GetInt("absent"), 0);
    EXPECT_FALSE(s.GetBool("absent"));
    EXPECT_FLOAT_EQ(s.GetFloat("absent"), 1.0f);
    EXPECT_EQ(s.GetStr("absent"), "");

    s.SetSetting("flag", true);
    EXPECT_EQ(store.GetInt("flag"), 1);
    s.SetSetting("flag", false);
    EXPECT_EQ(store.GetInt("flag"), 0);
    // Only a stored 1 is true: 2 and -1 read as false, unlike the usual C++ conversion of an
    // integer to bool.
    for (int stored : {1, 2, -1, 0}) {
        store.SetInt("flag", stored);
        EXPECT_EQ(s.GetBool("flag"), stored == 1) << "a stored " << stored;
    }
}

TEST_F(StoreTest, NameListsAreCompactJsonArrays) {
    StoreManager& s = StoreManager::instance();
    s.SetNameList("names", {});
    EXPECT_EQ(store.GetString("names"), "[]");
    EXPECT_TRUE(s.GetNameList("names").empty());

    s.SetNameList("names", {"BCDFG", "QRSTVW"});
    EXPECT_EQ(store.GetString("names"), R"(["BCDFG","QRSTVW"])");
    EXPECT_EQ(s.GetNameList("names"), (std::vector<std::string>{"BCDFG", "QRSTVW"}));

    // The same list again still reaches the store, whatever happened to the key meanwhile.
    store.DeleteKey("names");
    s.SetNameList("names", {"BCDFG", "QRSTVW"});
    EXPECT_EQ(store.GetString("names"), R"(["BCDFG","QRSTVW"])");
    // Writes one list under two keys and then changes only the first. Anything remembered about
    // the last list written has to be kept per key, or one of these two checks fails.
    s.SetNameList("other", {"BCDFG", "QRSTVW"});
    s.SetNameList("names", {"QRSTVW"});
    EXPECT_EQ(store.GetString("names"), R"(["QRSTVW"])");
    EXPECT_EQ(store.GetString("other"), R"(["BCDFG","QRSTVW"])");

    for (const char* empty : {"", "null"}) EXPECT_TRUE(StoreManager::DecodeNameList(empty).empty()) << empty;
    // A cut-off array, an object, an array of numbers and a bare string all throw. Valid JSON is
    // not enough: the elements must be strings inside an array.
    for (const char* corrupt : {R"(["BCDFG",)", "{}", "[1,2]", "\"BCDFG\""}) {
        EXPECT_THROW(StoreManager::DecodeNameList(corrupt), std::runtime_error) << corrupt;
    }
}

// The decoding error must stop at its own key. The damaged list reads as empty, while the other
// list and both counters, seeded here before the owners wake, still arrive.
TEST_F(StoreTest, CorruptNameListIsLoggedAndReadAsEmptyWithoutLosingTheRest) {
    store.SetString(StoreKey::meet_constellation_name_list, R"(["BCDFG",)");
    store.SetString(StoreKey::catch_constellation_name_list, R"(["QRSTV"])");
    store.SetInt(StoreKey::constellation_cnt, 4);
    store.SetInt(StoreKey::guard_round_cnt, 7);

    AddOwners();
    EXPECT_TRUE(records->_meet_constellation_name_list.empty());
    EXPECT_EQ(records->_catch_constellation_name_list, (std::vector<std::string>{"QRSTV"}));
    EXPECT_EQ(records->constellation_cnt, 4);
    EXPECT_EQ(records->guard_round_cnt, 7);
    bool logged = false;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test on each logged message.
    for (const auto& m : logs) logged = logged || m.rfind("Test exception", 0) == 0;
    EXPECT_TRUE(logged);

    // The next save keeps the list that could be read.
    records->RoundCnt();
    EXPECT_EQ(store.GetString(StoreKey::catch_constellation_name_list), R"(["QRSTV"])");
}

TEST_F(StoreTest, FirstRunWritesTheStartingUpgradesOnce) {
    CountingStore counting;
    // The counting store has to be in place before the owners are added, since their first read at
    // awake is what writes the starting upgrades.
    StoreManager::instance().UseStore(&counting);
    AddOwners();
    // By now both levels are stored as 1, so this read no longer looks like a first run and each
    // count must stay at one.
    upgrades->ReadAndPrepareData();  // the start-up data step reads again

    EXPECT_EQ(counting.writes[std::string(StoreKey::max_health)], 1);
    EXPECT_EQ(counting.writes[std::string(StoreKey::max_enegy)], 1);
    EXPECT_EQ(counting.writes[std::string(StoreKey::dash_enable)], 1);
    EXPECT_EQ(counting.writes[std::string(StoreKey::shield_enable)], 1);
    EXPECT_EQ(counting.GetInt(StoreKey::max_health), 1);
    EXPECT_EQ(counting.GetInt(StoreKey::max_enegy), 1);
    EXPECT_EQ(counting.GetInt(StoreKey::dash_enable), 0);
    EXPECT_EQ(counting.GetInt(StoreKey::shield_enable), 0);
    // The counting store is a local, so the fixture's store goes back in before it is destroyed
    // and StoreManager is left pointing at nothing dead.
    StoreManager::instance().UseStore(&store);
}

// One zero level resets all four upgrades, not just itself: with energy at 0, a stored health of 3
// goes back to 1 and both abilities are switched off. The reset is written to the store as well as
// to the members.
TEST_F(StoreTest, AZeroLevelCountsAsAFirstRun) {
    store.SetInt(StoreKey::max_health, 3);
    store.SetInt(StoreKey::max_enegy, 0);
    store.SetInt(StoreKey::dash_enable, 1);
    store.SetInt(StoreKey::shield_enable, 1);
    AddOwners();
    EXPECT_EQ(upgrades->MaxHealth, 1);
    EXPECT_EQ(upgrades->MaxEnegy, 1);
    EXPECT_FALSE(upgrades->dash);
    EXPECT_FALSE(upgrades->shield);
    EXPECT_EQ(store.GetInt(StoreKey::max_health), 1);
    EXPECT_EQ(store.GetInt(StoreKey::dash_enable), 0);
}

// Absent keys and cleared keys give different starting values. Volumes read 1.0 when absent but
// 0.5 after a clear, the sound switches go from false to true, and the language goes from 0 to 1.
// Changing a default in one place therefore does not change the other.
TEST_F(StoreTest, FirstRunValuesDifferFromClearedValues) {
    AddOwners();
    EXPECT_FLOAT_EQ(settings->musicVolume, 1.0f);
    EXPECT_FLOAT_EQ(settings->soundVolume, 1.0f);
    EXPECT_FALSE(settings->music);
    EXPECT_FALSE(settings->sound);
    EXPECT_FALSE(settings->turtorial);
    EXPECT_EQ(settings->langSelect, 0);
    EXPECT_EQ(settings->control_size, 0);

    // Moves each owner away from its defaults and saves it, so that the clear below has something
    // to undo.
    settings->zenEnable = true;
    settings->mode_type = 2;
    settings->SaveData();
    records->enemy_destroy = 12;
    records->_meet_constellation_name_list = {"BCDFG"};
    records->SaveData();
    upgrades->MaxHealth = 3;
    upgrades->dash = true;
    upgrades->SaveData();
    coins->Coins = 250;
    coins->SaveData();

    ClearGameData();
    // Reads everything again after the clear, so the checks below see what the store now holds
    // rather than members left over from the saves above.
    settings->ReadAndPrepareData();
    records->ReadAndPrepareData();
    upgrades->ReadAndPrepareData();
    coins->ReadAndPrepareData();
    EXPECT_FLOAT_EQ(settings->musicVolume, 0.5f);
    EXPECT_FLOAT_EQ(settings->soundVolume, 0.5f);
    EXPECT_TRUE(settings->music);
    EXPECT_TRUE(settings->sound);
    EXPECT_TRUE(settings->turtorial);
    EXPECT_EQ(settings->langSelect, 1);
    EXPECT_EQ(settings->control_size, 1);
    EXPECT_FALSE(settings->zenEnable);
    EXPECT_EQ(settings->mode_type, 0);
    EXPECT_EQ(records->enemy_destroy, 0);
    EXPECT_TRUE(records->_meet_constellation_name_list.empty());
    EXPECT_EQ(upgrades->MaxHealth, 1);
    EXPECT_FALSE(upgrades->dash);
    EXPECT_EQ(coins->Coins, 0);
}

TEST_F(StoreTest, OwnersWriteTheWholeKeyTable) {
    AddOwners();
    settings->SaveData();
    records->SaveData();
    upgrades->SaveData();
    coins->SaveData();
    std::map<std::string, int> byPrefix;
    // Groups by the text up to and including the first colon, so "static:count" would count under
    // "static:". A key without a colon gives position npos, which wraps to length 0 and lands in a
    // group of its own; the size check at the end would catch that. Adding or dropping a saved key
    // means changing the totals below.
    for (const auto& e : store.Entries()) ++byPrefix[e.key.substr(0, e.key.find(':') + 1)];
    EXPECT_EQ(byPrefix["setting:"], 17);
    EXPECT_EQ(byPrefix["static:"], 25);
    EXPECT_EQ(byPrefix["account:"], 1);
    EXPECT_EQ(byPrefix.size(), 3u);
}

// Each call returns the new count and the store already holds it, with no SaveData from the test.
TEST_F(StoreTest, RoundCountsAreSavedAsTheyGrow) {
    AddOwners();
    EXPECT_EQ(records->RoundCnt(), 1);
    EXPECT_EQ(records->RoundCnt(), 2);
    EXPECT_EQ(records->GuardRoundCnt(), 1);
    EXPECT_EQ(store.GetInt(StoreKey::round_cnt), 2);
    EXPECT_EQ(store.GetInt(StoreKey::guard_round_cnt), 1);
}

}  // namespace
}  // namespace qv::test
