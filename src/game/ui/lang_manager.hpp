#pragma once
#include <array>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/frame/callback_list.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// One row of a language table as content writes it.
struct LangEntry {
    int key;
    std::string_view text;
};

using LangTable = std::unordered_map<int, std::string>;

// A text asked for by a key that the current language's table does not hold. Text displays keep
// their text and try again; every other caller abandons the action that needed the text.
class LangKeyMissing : public std::out_of_range {
public:
    LangKeyMissing(int key, int lang);
    int key() const { return key_; }
    int lang() const { return lang_; }

private:
    int key_;
    int lang_;
};

// The texts the player reads, by integer key, in English (0), simplified Chinese (1) and
// traditional Chinese (2). The language itself is a user setting, so it survives restarts.
class LangManager : public MonoSingletion<LangManager> {
public:
    static constexpr int kEnglish = 0;
    static constexpr int kChinese = 1;
    static constexpr int kChinese2 = 2;
    static constexpr int kLangCount = 3;

    // Content hands over the three tables once at start-up; each is indexed by key then and never
    // changes. A table with a key twice is refused with a message naming the key.
    static void SetTables(std::span<const LangEntry> eng, std::span<const LangEntry> chinese,
                          std::span<const LangEntry> chinese2);
    static bool HasTables();

    // The text of key in the current language. A missing key logs "GetDescError" with the key
    // and raises LangKeyMissing.
    static const std::string& GetDesc(int key);
    // The same text with every "{0}" replaced by number in plain decimal.
    static std::string GetDesc(int key, long long number);
    static std::string Fill(std::string_view text, long long number);

    // Language index to table: 0 EngContext, 1 ChineseContext, 2 Chinese2Context.
    static const std::array<LangTable, kLangCount>& LangContextMap();
    static const LangTable& GetLangContext();
    // The stored language; a stored value outside 0..2 (a damaged store) reads as English.
    static int GetSelect();
    static bool IsValidLang(int select) { return select >= 0 && select < kLangCount; }

    // Stores select as the language (saved at once). A change plays the interface click and is
    // announced; the same language again is stored silently. An index outside 0..2 is refused
    // with a message and changes nothing (returns false).
    bool SelectLang(int select);

    // Heard after every real change of language, with the new index (for layouts that must
    // re-measure their texts; the text displays themselves need no message).
    [[nodiscard]] static Subscription AddLangChanged(std::function<void(int)> listener);
};

}  // namespace qv
