#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/store/key_value_store.hpp"

namespace qv {

// The store's values in memory, with the changes since the last save. On its own it keeps
// nothing between runs (tests, or a run whose store file could not be opened); SqliteStore
// builds on it and writes the changes to disk.
//
// A getter asked for another type than the key holds reads the fallback, as if the key were
// absent; a setter replaces the value and its type.
class MemoryStore : public KeyValueStore {
public:
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    // Nothing to write: the changes are simply no longer pending.
    bool Save() override;

    std::vector<Entry> Entries() const override;

protected:
    using Value = std::variant<int, float, std::string>;

    // What Save has to write: a wipe first when DeleteAll was called, then each changed key
    // (written with its current value, or deleted when it no longer has one).
    struct Changes {
        bool wipe = false;
        std::set<std::string, std::less<>> keys;
        bool empty() const { return !wipe && keys.empty(); }
    };

    const Changes& pendingChanges() const { return pending_; }
    void ForgetPendingChanges() { pending_ = {}; }
    // The value of a key, or null when it has none.
    const Value* Find(std::string_view key) const;
    // Puts a value read from disk in place without marking it as changed.
    void LoadValue(std::string key, Value value);

    static const char* TypeName(const Value& value);

private:
    void Set(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values_;
    Changes pending_;
};

}  // namespace qv
