#pragma once
#include <optional>
#include <string_view>

namespace qv {

class KeyValueStore;

// The values a stored integer may take. One outside them was not written by the game (a store
// edited by hand, a value from another version) and is repaired as it is read: a level or a
// count is moved to the nearest end of its range, a choice among names (a role, a language)
// goes back to the one an unset key reads as.
struct StoreRange {
    std::string_view key;
    int min;
    int max;
    std::optional<int> outside;  // the repair of a choice; a range without one is clamped
};

// The range of a key, or none for a key that may hold any integer (or is not an integer).
const StoreRange* StoreRangeOf(std::string_view key);

// Brings every stored integer that has a range back inside it, as a pending change for the next
// save, with one warning per repaired key; the number repaired. Absent keys are left absent.
int RepairStoredRanges(KeyValueStore& store);

}  // namespace qv
