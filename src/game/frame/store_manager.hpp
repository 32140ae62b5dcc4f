#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/key_value_store.hpp"

namespace qv {

// The game's view of the key-value store: how booleans, floats and name lists are encoded and
// what an absent key reads as. Booleans are the integers 1 and 0 and read true only for exactly 1;
// an absent float reads 1.0; a name list is a compact JSON array of strings.
class StoreManager {
public:
    static StoreManager& instance();

    // Serves the table from `store` from now on (the program's save file); null goes back to a
    // store in memory, which is also what serves before anything is attached. Stored values
    // outside their range are repaired here (see store_ranges.hpp).
    void UseStore(KeyValueStore* store);
    KeyValueStore& store() const { return *store_; }

    void SetInt(std::string_view key, int value);
    void SetStatic(std::string_view key, int value);
    void SetSetting(std::string_view key, bool value);
    void SetFloat(std::string_view key, float value);
    void SetRecordStr(std::string_view key, std::string_view value);
    void SetNameList(std::string_view key, const std::vector<std::string>& names);

    int GetInt(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetStr(std::string_view key) const;
    // Throws std::runtime_error when the stored text is not a JSON array of strings (or null).
    std::vector<std::string> GetNameList(std::string_view key) const;

    // Writes the owner's changes in one transaction; false when the store could not.
    bool Save();

    static std::string EncodeNameList(const std::vector<std::string>& names);
    static std::vector<std::string> DecodeNameList(std::string_view text);

private:
    StoreManager();

    // A name list as last written under a key, with its text. Its owner writes every list on
    // each change of any of its values (a boost, a wisp), so an unchanged list is not encoded
    // again; the store is still written, whatever it holds now.
    struct EncodedNameList {
        std::vector<std::string> names;
        std::string text;
    };

    std::unique_ptr<KeyValueStore> memory_;
    KeyValueStore* store_;
    std::map<std::string, EncodedNameList, std::less<>> encoded_;
};

}  // namespace qv
