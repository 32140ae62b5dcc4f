#pragma once
#include "game/frame/i_data_provider.hpp"

namespace qv {

// The persistent owners, each registered from its own file, so start-up and "Clear Game Data"
// walk this list instead of naming them. The orders keep the sequence the owners were written
// for: start-up reads in readOrder, a clear resets in clearOrder (lowest first).
struct DataOwners {
    using Owner = IDataProvider& (*)();
    // Returns true so a file can register from a namespace-scope initialiser.
    static bool Register(Owner owner, int readOrder, int clearOrder);
    static void ReadAll();
    static void ClearAll();
};

}  // namespace qv
