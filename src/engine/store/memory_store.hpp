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
    bool HasPendingChanges() const { return wipe_ || changedCount_ > 0 || !deleted_.empty(); }
    bool pendingWipe() const { return wipe_; }
    // f(key, value) for each changed key; the value is null for a deleted one.
    template <class F>
    void ForEachPendingChange(F&& f) const {
        for (const std::string& key : deleted_) f(key, static_cast<const Value*>(nullptr));
        if (changedCount_ == 0) return;
        for (const auto& [key, stored] : values_) {
            if (stored.changed) f(key, &stored.value);
        }
    }
    void ForgetPendingChanges();
    // f(key, value) for every key that has a value.
    template <class F>
    void ForEachValue(F&& f) const {
        for (const auto& [key, stored] : values_) f(key, stored.value);
    }
    // The value of a key, or null when it has none.
    const Value* Find(std::string_view key) const;
    // Puts a value read from disk in place without marking it as changed.
    void LoadValue(std::string key, Value value);

    static const char* TypeName(const Value& value);

private:
    // A change is a flag on the value, not an entry in a list of changed keys, so setting a key the
    // store already has allocates nothing, even after a save emptied the list.
    struct Stored {
        Value value;
        bool changed = false;
    };
    // The key's entry, made (without a value yet) when missing; made tells which.
    Stored& Slot(std::string_view key, bool& made);
    void MarkChanged(Stored& stored);
    template <class T>
    void SetSimple(std::string_view key, T value);

    std::map<std::string, Stored, std::less<>> values_;
    std::set<std::string, std::less<>> deleted_;  // since the last save, and not set again
    bool wipe_ = false;
    size_t changedCount_ = 0;
};

}  // namespace qv
