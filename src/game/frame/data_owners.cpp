/*
 * Keeps a list of getter functions for the data owners and walks it in one of two orders, to read
 * everything or to reset everything. The getters are called during a walk and not at registration,
 * so registering touches no owner.
 */
#include "game/frame/data_owners.hpp"

#include <algorithm>
#include <vector>

namespace qv {

namespace {

struct Entry {
    DataOwners::Owner owner;
    int readOrder;
    int clearOrder;
};

// A function-local list: the owners register during static initialisation, in any file order.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

template <class Key>
void WalkBy(Key key, void (IDataProvider::*step)()) {
    // Sorting a copy leaves the registration order intact, and the stable sort uses that order to
    // break ties.
    std::vector<Entry> sorted = Entries();
    std::stable_sort(sorted.begin(), sorted.end(), [&](const Entry& a, const Entry& b) { return key(a) < key(b); });
    for (const Entry& e : sorted) (e.owner().*step)();
}

}  // namespace

bool DataOwners::Register(Owner owner, int readOrder, int clearOrder) {
    Entries().push_back({owner, readOrder, clearOrder});
    return true;
}

void DataOwners::ReadAll() {
    WalkBy([](const Entry& e) { return e.readOrder; }, &IDataProvider::ReadAndPrepareData);
}

void DataOwners::ClearAll() {
    WalkBy([](const Entry& e) { return e.clearOrder; }, &IDataProvider::ResetData);
}

}  // namespace qv
