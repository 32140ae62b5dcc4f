#pragma once

namespace qv {

// An owner of stored values: it keeps them in memory and writes all of its keys after a change.
class IDataProvider {
public:
    virtual ~IDataProvider() = default;
    // Loads every key into memory.
    virtual void ReadAndPrepareData() = 0;
    // Writes every key.
    virtual void SaveData() = 0;
    // Sets the values of a cleared game and writes them.
    virtual void ResetData() = 0;
};

}  // namespace qv
