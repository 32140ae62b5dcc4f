/*
 * Keeps one table of the integer ranges allowed for certain store keys and pulls stored values
 * back inside them. The lookup and the repair pass walk the same table, so a new row takes effect
 * in both at once. The repair only sets values in the store it is handed and does not save, so the
 * caller decides when they are written out.
 */
#include "game/frame/store_ranges.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <string>

#include "engine/core/log.hpp"
#include "engine/store/key_value_store.hpp"
#include "game/frame/store_key.hpp"

namespace qv {

namespace {

// Counters start at 0 and only grow, held at INT_MAX; the gem account never goes below 0.
constexpr StoreRange Count(std::string_view key) { return {key, 0, INT_MAX, std::nullopt}; }

constexpr std::array kRanges = {
    StoreRange{StoreKey::lang_select, 0, 2, 0},
    StoreRange{StoreKey::role_type, 0, 7, 0},
    StoreRange{StoreKey::max_health, 1, 3, std::nullopt},
    StoreRange{StoreKey::max_enegy, 1, 6, std::nullopt},
    Count(StoreKey::crystal_cnt),
    Count(StoreKey::boost_get_cnt),
    Count(StoreKey::ghost_destroy_cnt),
    Count(StoreKey::injured_cnt),
    Count(StoreKey::dash_cnt),
    Count(StoreKey::pop_cnt),
    Count(StoreKey::total_distance),
    Count(StoreKey::max_distance),
    Count(StoreKey::highest_score),
    Count(StoreKey::enlight_pylon_cnt),
    Count(StoreKey::find_company_cnt),
    Count(StoreKey::white_elf_cnt),
    Count(StoreKey::light_ball_cnt),
    Count(StoreKey::constellation_cnt),
    Count(StoreKey::gemFormation_cnt),
    Count(StoreKey::bless_cnt),
    Count(StoreKey::round_cnt),
    Count(StoreKey::zen_round_cnt),
    Count(StoreKey::galaxy_round_cnt),
    Count(StoreKey::guard_round_cnt),
};

}  // namespace

// A linear search; the pointer leads into the constant table, so it stays valid for the whole run
// and is not the caller's to free.
const StoreRange* StoreRangeOf(std::string_view key) {
    const auto it = std::find_if(kRanges.begin(), kRanges.end(), [key](const StoreRange& r) { return r.key == key; });
    return it == kRanges.end() ? nullptr : &*it;
}

int RepairStoredRanges(KeyValueStore& store) {
    int repaired = 0;
    for (const StoreRange& range : kRanges) {
        // An absent key, or one of another type, reads as whichever fallback it is given.
        const int value = store.GetInt(range.key, 0);
        // Two different fallbacks tell a missing value from a real one: an absent key gives 0 and
        // then 1 and is skipped, while a stored 9 gives 9 both times.
        if (value != store.GetInt(range.key, 1)) continue;
        if (value >= range.min && value <= range.max) continue;
        // A max_health of 5 is clamped to 3, but a lang_select of 5 goes back to 0, since the
        // nearest language would be an arbitrary choice.
        const int repair = range.outside ? *range.outside : std::clamp(value, range.min, range.max);
        store.SetInt(range.key, repair);
        Log::Warning("store key " + std::string(range.key) + " held " + std::to_string(value) + ", outside " +
                     std::to_string(range.min) + ".." + std::to_string(range.max) + "; read as " +
                     std::to_string(repair));
        ++repaired;
    }
    return repaired;
}

}  // namespace qv
