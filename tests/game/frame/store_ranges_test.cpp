/*
 * Checks that integers outside their key's allowed range are corrected inside the store itself,
 * with one warning for each key changed. The table test calls RepairStoredRanges directly on a
 * fresh store per row; the last test reaches the same repair through StoreManager::UseStore.
 * Absent keys and values of another type are left as they are.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/store/memory_store.hpp"
#include "game/frame/store_key.hpp"
#include "game/frame/store_manager.hpp"
#include "game/frame/store_ranges.hpp"

namespace qv {
namespace {

TEST(StoreRangesTest, EveryStoredValueIsReadThroughItsRangeWithOneWarningPerRepairedKey) {
    struct Case {
        std::string_view key;
        int stored;
        int read;
    };
    // Out-of-range values are not all treated alike. Levels go to the nearest bound, so max_health
    // turns -7 into 1 and 4 into 3. role_type and lang_select fall back to 0 even from above, so
    // 99 and 3 both become 0. Negative counters become 0, and total_distance may reach INT_MAX.
    const std::vector<Case> cases = {
        {StoreKey::max_health, -7, 1},
        {StoreKey::max_health, 3, 3},
        {StoreKey::max_health, 4, 3},
        {StoreKey::max_enegy, 0, 1},
        {StoreKey::max_enegy, 6, 6},
        {StoreKey::max_enegy, 9, 6},
        {StoreKey::role_type, 7, 7},
        {StoreKey::role_type, 99, 0},
        {StoreKey::role_type, INT_MAX, 0},
        {StoreKey::role_type, -1, 0},
        {StoreKey::lang_select, 2, 2},
        {StoreKey::lang_select, 3, 0},
        {StoreKey::crystal_cnt, -43, 0},
        {StoreKey::crystal_cnt, 102, 102},
        {StoreKey::total_distance, INT_MAX, INT_MAX},
        {StoreKey::ghost_destroy_cnt, -1, 0},
        {StoreKey::guard_round_cnt, INT_MIN, 0},
    };
    for (const Case& c : cases) {
        MemoryStore store;
        store.SetInt(c.key, c.stored);
        // A key with no range of its own; together with the case's key it makes the two entries
        // counted at the end.
        store.SetString("setting:unranged", "text");
        std::vector<std::string> warnings;
        const int sink = Log::AddSink([&](LogLevel level, std::string_view m) {
            if (level == LogLevel::Warning) warnings.emplace_back(m);
        });
        const int repaired = RepairStoredRanges(store);
        // The second pass runs while the sink is still attached, so the single warning expected
        // below also proves that this pass was silent.
        const int again = RepairStoredRanges(store);
        // The sink refers to this round's local list of warnings, so it must be removed before the
        // list goes out of scope.
        Log::RemoveSink(sink);
        const bool outside = c.read != c.stored;
        EXPECT_EQ(store.GetInt(c.key), c.read) << c.key << " " << c.stored;
        EXPECT_EQ(repaired, outside ? 1 : 0) << c.key << " " << c.stored;
        EXPECT_EQ(again, 0) << "a repaired key stays repaired";
        // Stops the test on a mismatch, because the next check reads the first warning.
        ASSERT_EQ(warnings.size(), outside ? 1u : 0u) << c.key << " " << c.stored;
        if (outside) {
            EXPECT_NE(warnings[0].find(std::string(c.key)), std::string::npos) << warnings[0];
        }
        EXPECT_EQ(store.Entries().size(), 2u) << "no key is added";
    }
}

TEST(StoreRangesTest, TheGameRepairsAStoreAsItIsHandedOver) {
    MemoryStore store;
    store.SetInt(StoreKey::role_type, 2147483647);
    store.SetString(StoreKey::crystal_cnt, "not a number");  // not an int: left as it is
    StoreManager::instance().UseStore(&store);
    EXPECT_EQ(StoreManager::instance().GetInt(StoreKey::role_type), 0);
    EXPECT_EQ(store.GetString(StoreKey::crystal_cnt), "not a number");
    EXPECT_FALSE(store.HasKey(StoreKey::max_health)) << "an absent key stays absent";
    // Detaches the local store before it is destroyed, as StoreManager outlives this test.
    StoreManager::instance().UseStore(nullptr);
}

}  // namespace
}  // namespace qv
