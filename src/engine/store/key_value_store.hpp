#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Integers, floats and strings by key that persist between runs. Setters change the value at
// once in memory; Save writes every change since the last save in one transaction, so a crash
// leaves either the old or the new values, never half of them.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    // Writes the pending changes in one transaction; false (and a logged reason) if it failed.
    virtual bool Save() = 0;

    // Every key, for the state dump: its type ("int", "float", "string") and value as text.
    struct Entry {
        std::string key;
        std::string type;
        std::string value;
    };
    virtual std::vector<Entry> Entries() const = 0;
};

}  // namespace qv
