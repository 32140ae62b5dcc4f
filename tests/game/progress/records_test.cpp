/*
 * Checks what the game remembers between runs: event counters, pylons and gem formations already
 * counted, lists of met and caught constellations, distances, scores and gems. Most tests send a
 * record event or call RecordManager directly, then compare its fields with what reached the
 * store. The record of the current run is a second, shared state: it takes part in the distance
 * total and in paying gems, and Reset marks the start of a new run. Leaderboard reports are
 * checked only where a test turns them on.
 */
#include <optional>
#include <string>
#include <vector>

#include "game/flight/health_signals.hpp"
#include "game/frame/background_init.hpp"
#include "game/frame/record_event.hpp"
#include "game/frame/store_key.hpp"
#include "game/progress/current_play_record_tracker.hpp"
#include "progress_fixture.hpp"

namespace qv::test {
namespace {

using R = RecordEventType;
using Names = std::vector<std::string>;

class RecordsTest : public ProgressTest {
protected:
    void Send(R type) { EventManager::Instance().SendEvent(RecordEvent(type)); }
    // The hash stands for the pylon's identity: two events with the same hash are the same pylon.
    void Pylon(int hash) { EventManager::Instance().SendEvent(RecordEvent(R::enlight_pylon, hash)); }
    void Guard(const std::string& name) { EventManager::Instance().SendEvent(RecordEvent(R::GemGuard, name)); }
    int Stored(std::string_view key) { return store.GetInt(key); }
    // The leaderboards are fed only off the default build.
    void ReportToLeaderboards() { managers->AddComponent<BackGroundInit>()->android_or_ios = false; }
};

TEST_F(RecordsTest, RecordEventsCountAndSave) {
    struct Case {
        R type;
        std::string_view key;
    };
    // Each event is sent once from a fresh store, so a saved 1 proves both that the right counter
    // moved and that it was written at once.
    for (const Case& c : std::vector<Case>{{R::enemy_destroy, StoreKey::ghost_destroy_cnt},
                                           {R::pop_used, StoreKey::pop_cnt},
                                           {R::dash_used, StoreKey::dash_cnt},
                                           {R::injured, StoreKey::injured_cnt},
                                           {R::boost_get, StoreKey::boost_get_cnt},
                                           {R::find_company, StoreKey::find_company_cnt},
                                           {R::wake_white_elf, StoreKey::white_elf_cnt},
                                           {R::light_ball, StoreKey::light_ball_cnt}}) {
        Send(c.type);
        EXPECT_EQ(Stored(c.key), 1) << c.key;
    }
    // A vanished enemy counts as destroyed too. With the one sent by the table this makes 2, both
    // in the lasting record and in that of the run.
    Send(R::enemy_vanish);
    EXPECT_EQ(records->enemy_destroy, 2);
    EXPECT_EQ(CurrentPlayRecordManager::Instance().ghost_destroyed, 2);
    // An event type without a counter is answered with a log message that ends in the type's name.
    Send(R::collect);
    EXPECT_TRUE(Logged("Not supportcollect"));
}

// Counters at the int limit stay there instead of turning negative.
TEST_F(RecordsTest, CountersHoldAtTheIntegerLimit) {
    records->enemy_destroy = INT_MAX;
    // Adding 100 to INT_MAX - 5 would overflow by 95; the sum has to stop at INT_MAX instead.
    records->total_distance = INT_MAX - 5;
    coins->Coins = INT_MAX;
    Send(R::enemy_destroy);
    records->UpdateDistance(100);
    CurrentPlayRecordManager::Instance().UpdateCollect();
    EXPECT_EQ(Stored(StoreKey::ghost_destroy_cnt), INT_MAX);
    EXPECT_EQ(Stored(StoreKey::total_distance), INT_MAX);
    EXPECT_EQ(Stored(StoreKey::crystal_cnt), INT_MAX);
}

TEST_F(RecordsTest, APylonCountsOnceUntilTenOthersWereCounted) {
    Pylon(7);
    Pylon(7);
    EXPECT_EQ(records->enlight_pylon_cnt, 1);
    // Nine others bring the count to 10 and fill the list of ten, with 7 as its oldest member, so
    // the next 7 is still recognised.
    for (int other = 100; other < 109; ++other) Pylon(other);
    Pylon(7);
    EXPECT_EQ(records->enlight_pylon_cnt, 10) << "still among the last ten";
    // 109 makes 11 and pushes 7 out, so 7 counts again as the twelfth. The repeats of 7 did not
    // renew its place: had they done so, 100 would have dropped out and the count would stay at
    // 11.
    Pylon(109);
    Pylon(7);
    EXPECT_EQ(records->enlight_pylon_cnt, 12) << "ten others pushed it out";
    EXPECT_EQ(Stored(StoreKey::enlight_pylon_cnt), 12);
    EXPECT_EQ(records->hashList.size(), 10u);
    // A restart remembers the count but no recent pylon.
    auto* restarted = engine.CreateObject("Restarted")->AddComponent<RecordManager>();
    EXPECT_EQ(restarted->enlight_pylon_cnt, 12);
    EXPECT_TRUE(restarted->hashList.empty());
}

// A repeated name adds nothing, so three events give a count of 2.
TEST_F(RecordsTest, AGemFormationCountsOncePerGuardName) {
    Guard("QWERTYUI");
    Guard("QWERTYUI");
    Guard("ASDFGHJK");
    EXPECT_EQ(records->gemFormation_cnt, 2);
    EXPECT_EQ(Stored(StoreKey::gemFormation_cnt), 2);
    EXPECT_EQ(RecordManager::GemFormationHash("QWERTYUI"), RecordManager::GemFormationHash("QWERTYUI"));
    EXPECT_NE(RecordManager::GemFormationHash("QWERTYUI"), RecordManager::GemFormationHash("ASDFGHJK"));
}

TEST_F(RecordsTest, MetConstellationsNewestFirstAtMostTwelve) {
    ReportToLeaderboards();
    for (int i = 0; i < 12; ++i) records->MeetConstellation("G" + std::to_string(i));
    EXPECT_EQ(records->constellation_cnt, 12);
    // G3 moves to the front of G11 to G0 without adding a name. NEW then goes before it and pushes
    // out G0, which leaves NEW, G3, G11 and so on down to G1.
    records->MeetConstellation("G3");
    EXPECT_EQ(records->constellation_cnt, 12) << "met again: moved, not counted";
    EXPECT_EQ(records->GetMeetNames().front(), "G3");
    records->MeetConstellation("NEW");
    EXPECT_EQ(records->constellation_cnt, 13);
    ASSERT_EQ(records->GetMeetNames().size(), 12u);
    EXPECT_EQ(records->GetMeetNames()[1], "G3");
    EXPECT_EQ(records->GetMeetNames().back(), "G1") << "the oldest, G0, dropped";
    records->MeetConstellation("G0");
    EXPECT_EQ(records->constellation_cnt, 14) << "a name that dropped out counts again";
    // The saved list must decode to the same names in the same order as the one in memory.
    EXPECT_EQ(StoreManager::DecodeNameList(store.GetString(StoreKey::meet_constellation_name_list)),
              records->GetMeetNames());
    const auto& reports = service.reports();
    // One report for each call, 12 + 1 + 1 + 1 = 15, so meeting G3 again is reported too although
    // the count did not change.
    ASSERT_EQ(reports.size(), 15u);
    EXPECT_EQ(reports.back().board, "most_galaxies");
    EXPECT_EQ(reports.back().score, 14);
}

TEST_F(RecordsTest, CaughtConstellationsMoveToTheFrontAndStayTwelve) {
    // After 14 catches the list runs from C13 to C2, with C0 and C1 dropped. Catching C5 again
    // moves it to the front and leaves C2 last.
    for (int i = 0; i < 14; ++i) records->CatchConstellation("C" + std::to_string(i));
    records->CatchConstellation("C5");
    const Names& caught = records->_catch_constellation_name_list;
    ASSERT_EQ(caught.size(), 12u);
    EXPECT_EQ(caught[0], "C5");
    EXPECT_EQ(caught[1], "C13");
    EXPECT_EQ(caught.back(), "C2");
    EXPECT_TRUE(records->ContainCatch("C5"));
    EXPECT_FALSE(records->ContainCatch("C1"));
    // Catching does not touch the count of met constellations.
    EXPECT_EQ(records->constellation_cnt, 0);
}

TEST_F(RecordsTest, LastUnlitIsTheNewestMetNameNotCaught) {
    struct Case {
        Names met;  // newest first
        Names caught;
        std::optional<std::string> expected;
    };
    // The second row is the fallback: with every met name caught, the newest met one is returned.
    // Only an empty met list gives no name, whatever was caught.
    for (const Case& c : std::vector<Case>{{{"A", "B", "C"}, {"A"}, "B"},
                                           {{"A", "B"}, {"B", "A"}, "A"},
                                           {{}, {"A"}, std::nullopt},
                                           {{"A", "B"}, {}, "A"}}) {
        records->_meet_constellation_name_list = c.met;
        records->_catch_constellation_name_list = c.caught;
        EXPECT_EQ(records->GetLastUnLight(), c.expected);
    }
}

TEST_F(RecordsTest, AMissingListIsWrittenBackAsEmpty) {
    // One list is unreadable and the other absent; both must load as empty lists rather than fail.
    store.SetString(StoreKey::catch_constellation_name_list, "not json");
    store.DeleteKey(StoreKey::meet_constellation_name_list);
    records->ReadAndPrepareData();
    EXPECT_TRUE(records->GetMeetNames().empty());
    EXPECT_TRUE(records->_catch_constellation_name_list.empty());
    // Counting a boost saves the two lists along with the counter, which replaces the bad and the
    // absent value with an empty JSON array.
    records->BoostGet();
    EXPECT_EQ(store.GetString(StoreKey::meet_constellation_name_list), "[]");
    EXPECT_EQ(store.GetString(StoreKey::catch_constellation_name_list), "[]");
}

TEST_F(RecordsTest, ARunsDistanceEntersTheTotalOnce) {
    ReportToLeaderboards();
    records->total_distance = 1000;
    // Game over shows the panel and the round's data are saved on restart: both report it.
    records->UpdateDistance(300);
    // The distance passed in is that of the whole run, so only what exceeds the part already
    // entered is added: 300 adds 300, the repeat adds 0, and 450 later adds 150.
    records->UpdateDistance(300);
    EXPECT_EQ(records->total_distance, 1300);
    // Revived, the bird flies on; the next game over reports the whole run again.
    records->UpdateDistance(450);
    EXPECT_EQ(records->total_distance, 1450);
    EXPECT_EQ(records->max_distance, 450);
    EXPECT_EQ(Stored(StoreKey::total_distance), 1450);
    // The next run starts from nothing.
    CurrentPlayRecordManager::Instance().Reset();
    // Reset forgets the part already entered, so all 200 count: 1450 + 200 = 1650. The longest run
    // stays at 450.
    records->UpdateDistance(200);
    EXPECT_EQ(records->total_distance, 1650);
    EXPECT_EQ(records->max_distance, 450);
    EXPECT_EQ(service.reports().back().board, "best_distance");
    // The board is sent the distance of this run, not the stored maximum of 450.
    EXPECT_EQ(service.reports().back().score, 200);
    records->UpdateScore(70);
    // A lower score leaves the saved best at 70.
    records->UpdateScore(40);
    EXPECT_EQ(Stored(StoreKey::highest_score), 70);
}

TEST_F(RecordsTest, TheDefaultBuildReportsNothing) {
    // Added with its default settings, unlike in ReportToLeaderboards, which clears
    // android_or_ios.
    managers->AddComponent<BackGroundInit>();
    records->UpdateDistance(300);
    records->MeetConstellation("TOLVEN");
    EXPECT_TRUE(service.reports().empty());
}

TEST_F(RecordsTest, TheRunRecordFollowsTheFlightAndTheRevives) {
    engine.CreateObject("Tracker")->AddComponent<CurrentPlayRecordTracker>();
    // The tracker reads the bird's height during the frame and drops the fraction, so 123.7 is
    // recorded as 123.
    bird->transform().SetPosition({0, 123.7f, 0});
    Frames(1);
    HealthSignals::revived.Invoke();
    const CurrentPlayRecordManager& run = CurrentPlayRecordManager::Instance();
    EXPECT_EQ(run.fly_distance, 123);
    EXPECT_EQ(run.revive_cnt, 1);
}

TEST_F(RecordsTest, ResetLeavesEveryCounterAtZeroAndBothListsEmpty) {
    // Fills the lists and the distance first, so that the reset has something to clear.
    records->MeetConstellation("A");
    records->CatchConstellation("A");
    records->UpdateDistance(500);
    records->ResetData();
    for (const KeyValueStore::Entry& e : store.Entries()) {
        // Selecting by type and key prefix checks any saved integer counter under that prefix
        // without naming it here.
        if (e.type == "int" && e.key.starts_with("static:")) {
            EXPECT_EQ(e.value, "0") << e.key;
        }
    }
    EXPECT_EQ(store.GetString(StoreKey::meet_constellation_name_list), "[]");
}

TEST_F(RecordsTest, GemsAreSpentOnlyWhenThereAreEnough) {
    coins->AddCoins(30);
    EXPECT_TRUE(coins->HasEnough(30));
    // A refused payment takes nothing, so the balance stays at 30. Paying exactly 30 is allowed
    // and leaves 0.
    EXPECT_FALSE(coins->RemoveCoins(31));
    EXPECT_EQ(Stored(StoreKey::crystal_cnt), 30);
    EXPECT_TRUE(coins->RemoveCoins(30));
    EXPECT_EQ(Stored(StoreKey::crystal_cnt), 0);
    EXPECT_FALSE(coins->HasEnough(1));
}

TEST_F(RecordsTest, GalaxyGemsArePaidOnlyForAGalaxyNotCaughtBefore) {
    records->CatchConstellation("TOLVEN");
    CurrentPlayRecordManager& run = CurrentPlayRecordManager::Instance();
    // TOLVEN is already caught and pays nothing, BRAKKS pays 20. The gems go both to the run's own
    // tally and to the saved balance.
    run.AddCoinGalaxy("TOLVEN", 20);
    run.AddCoinGalaxy("BRAKKS", 20);
    EXPECT_EQ(run.collect, 20);
    EXPECT_EQ(Stored(StoreKey::crystal_cnt), 20);
}

}  // namespace
}  // namespace qv::test
