/*
 * Looks up the player's texts by integer key in the table of the stored language. SetTables has to
 * fill the tables before the first GetDesc, which otherwise throws for every key. The language is
 * read from the user settings at each lookup, so a switch through SelectLang takes effect with the
 * next call and no table is rebuilt.
 */
#include "game/ui/lang_manager.hpp"

#include "game/frame/music.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "game/frame/log_util.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv {
namespace {

std::array<LangTable, LangManager::kLangCount>& Tables() {
    static std::array<LangTable, LangManager::kLangCount> tables;
    return tables;
}

bool& TablesSet() {
    static bool set = false;
    return set;
}

CallbackList<int>& LangChanged() {
    static CallbackList<int> list;
    return list;
}

LangTable Index(std::span<const LangEntry> rows, int lang) {
    LangTable table;
    table.reserve(rows.size());
    for (const LangEntry& row : rows) {
        // emplace leaves an existing key alone and reports false, so a duplicate is logged and the
        // first row wins.
        if (!table.emplace(row.key, std::string(row.text)).second) {
            Log::Error("language table " + std::to_string(lang) + " holds key " + std::to_string(row.key) +
                       " twice; the first text is kept");
        }
    }
    return table;
}

const char* LangName(int lang) {
    switch (lang) {
        case LangManager::kEnglish: return "English";
        case LangManager::kChinese: return "simplified Chinese";
        case LangManager::kChinese2: return "traditional Chinese";
        default: return "unknown language";
    }
}

}  // namespace

LangKeyMissing::LangKeyMissing(int key, int lang)
    : std::out_of_range("no text for language key " + std::to_string(key) + " in " + LangName(lang)),
      key_(key),
      lang_(lang) {}

void LangManager::SetTables(std::span<const LangEntry> eng, std::span<const LangEntry> chinese,
                            std::span<const LangEntry> chinese2) {
    // The order must match the language numbers, since GetSelect's result is the array index.
    // References returned earlier by GetDesc do not survive the replacement.
    Tables() = {Index(eng, kEnglish), Index(chinese, kChinese), Index(chinese2, kChinese2)};
    TablesSet() = true;
}

bool LangManager::HasTables() { return TablesSet(); }

const std::array<LangTable, LangManager::kLangCount>& LangManager::LangContextMap() { return Tables(); }

int LangManager::GetSelect() {
    const int stored = UserSettingManager::Instance().langSelect;
    // Keeps the index within the array: a stored 7 reads as 0.
    return IsValidLang(stored) ? stored : kEnglish;
}

const LangTable& LangManager::GetLangContext() { return Tables()[GetSelect()]; }

const std::string& LangManager::GetDesc(int key) {
    const int lang = GetSelect();
    const LangTable& table = Tables()[lang];
    if (auto it = table.find(key); it != table.end()) return it->second;
    LogUtil::Log("GetDescError" + std::to_string(key));
    if (!TablesSet()) Log::Error("the language tables were never handed over by the content");
    LangKeyMissing failure(key, lang);
    Log::Warning(failure.what());
    throw failure;
}

std::string LangManager::GetDesc(int key, long long number) { return Fill(GetDesc(key), number); }

std::string LangManager::Fill(std::string_view text, long long number) {
    static constexpr std::string_view kSlot = "{0}";
    const std::string value = std::to_string(number);
    std::string out;
    out.reserve(text.size() + value.size());
    size_t from = 0;
    // For "Fly {0} m" and 25, the slot is at 4, so "Fly " and "25" are appended, from becomes 7
    // and the tail " m" follows after the loop. The search runs over text, not out, so inserted
    // digits are not scanned again.
    for (size_t at = text.find(kSlot); at != std::string_view::npos; at = text.find(kSlot, from)) {
        out.append(text.substr(from, at - from)).append(value);
        from = at + kSlot.size();
    }
    out.append(text.substr(from));
    return out;
}

bool LangManager::SelectLang(int select) {
    if (!IsValidLang(select)) {
        Log::Error("language " + std::to_string(select) + " does not exist (0 English, 1 simplified Chinese, "
                   "2 traditional Chinese); the language stays as it is");
        return false;
    }
    // Compared before the store, because GetSelect reads the setting that is about to be written.
    const bool changed = select != GetSelect();
    if (changed) Music().ButtonSound();
    UserSettingManager::Instance().SelectLong(select);
    // Announced after the store, so listeners that call GetDesc already get the new language.
    if (changed) LangChanged().Invoke(select);
    return true;
}

Subscription LangManager::AddLangChanged(std::function<void(int)> listener) {
    return LangChanged().Add(std::move(listener));
}

}  // namespace qv
