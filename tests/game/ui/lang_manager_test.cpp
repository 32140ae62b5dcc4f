/*
 * Checks the language tables against each other and the lookup and switching built on them. The
 * table tests read LangContextMap directly and so do not depend on the selected language. The
 * lookup tests assign langSelect on the settings and then call GetDesc, which reaches a chosen
 * table without a click or an announcement. The switching tests go through SelectLang and watch
 * its effects in the fixture's click count, the store and a listener.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/frame/store_key.hpp"
#include "game/ui/desc_content.hpp"
#include "lang_fixture.hpp"

namespace qv::test {
namespace {

using D = DescContent;

// Keeps the keys and drops the texts, so two tables compare equal whatever their order and
// wording.
std::set<int> Keys(const LangTable& table) {
    std::set<int> keys;
    for (const auto& [key, text] : table) keys.insert(key);
    return keys;
}

// Just the exact characters "{0}" count as a slot; "{1}" or an unclosed "{0" does not, which
// matches what Fill is expected to leave alone below.
bool HasSlot(const std::string& text) { return text.find("{0}") != std::string::npos; }

TEST_F(LangTest, EveryKeyIsInAllThreeTablesButTheGuardModeName) {
    const auto& tables = LangManager::LangContextMap();
    const std::set<int> english = Keys(tables[LangManager::kEnglish]);
    // The set comparison below cannot notice a row added to or dropped from all three tables
    // together; this count does, so it has to change with the tables.
    EXPECT_EQ(english.size(), 154u);  // with the two of the story's end
    EXPECT_TRUE(english.contains(D::modeGuard_10010));
    EXPECT_FALSE(english.contains(D::_700005_Gem));

    // English alone names the guard mode. Taking that one key out makes the comparison strict both
    // ways: a Chinese table fails if it has the guard name or lacks any other key.
    std::set<int> expected = english;
    expected.erase(D::modeGuard_10010);
    for (int lang : {LangManager::kChinese, LangManager::kChinese2}) {
        SCOPED_TRACE(lang);
        EXPECT_EQ(Keys(tables[lang]), expected);
        for (const auto& [key, text] : tables[lang]) {
            // The lookup goes from the translation to English; a key that only English has is
            // caught by the set comparison above, not here.
            const std::string& eng = tables[LangManager::kEnglish].at(key);
            // A translation keeps the caller's number and is empty exactly where English is.
            EXPECT_EQ(HasSlot(text), HasSlot(eng)) << key;
            EXPECT_EQ(text.empty(), eng.empty()) << key;
        }
    }
}

TEST_F(LangTest, EnglishTextsStandAsWritten) {
    const LangTable& eng = LangManager::LangContextMap()[LangManager::kEnglish];
    EXPECT_EQ(eng.at(D::gameTitle_10000), "Quelvar");
    EXPECT_EQ(eng.at(D::modeGuard_10010), "guard");
    EXPECT_EQ(eng.at(D::_20006_tutorial_context),
              "Operation\n1. Press and drag screen to move the bird\n2. When the bird has energy, quickly swipe the "
              "screen to sprint\n3. When the bird has energy, tap the screen to release a blast\n");
    // The three escaped bytes are the UTF-8 of U+FF0C, the full-width comma. The last escape ends
    // at the "w" because that is no hex digit; a following letter from a to f would be read into
    // it.
    EXPECT_EQ(eng.at(D::FindSpecialDesc_800021), "Call a fellow\xEF\xBC\x8Cwill not be alone on the journy");
    EXPECT_EQ(eng.at(D::consumingCoin_60003), "Are you going to consume {0} gem?");
    EXPECT_EQ(eng.at(D::_110003_bird0_cond), "");
}

TEST_F(LangTest, GivenChineseRowsAreExact) {
    struct Row {
        int key;
        const char* simplified;
        const char* traditional;
    };
    // Most pairs differ in some characters, such as 远行 and 遠行, so swapping the two Chinese tables
    // would fail here. The names in Latin letters must be the same in both.
    const Row rows[] = {
        {10000, "Quelvar", "Quelvar"},
        {10006, "远行", "遠行"},
        {10007, "禅飘", "禪飄"},
        {10009, "观星", "觀星"},
        {60003, "要消耗 {0} 个宝石么?", "要消耗 {0} 個寶石麽?"},
        {300030, "使用天气骰子可以随机转换天气和昼夜时间, 每次使用消耗 {0} 个宝石。",
         "使用天氣骰子可以隨機轉換天氣和晝夜時間, 每次使用消耗 {0} 個寶石。"},
        {300050, "每次观看完整的视频广告，可以获得 {0} 宝石", "每次觀看完整的視頻廣告，可以獲得 {0} 寶石"},
        {900005, "遇见星系", "遇見星系"},
        {9000050, "点亮了星系", "點亮了星系"},
        {50000, "Brenholt", "Brenholt"},
    };
    const auto& tables = LangManager::LangContextMap();
    for (const Row& row : rows) {
        EXPECT_EQ(tables[LangManager::kChinese].at(row.key), row.simplified) << row.key;
        EXPECT_EQ(tables[LangManager::kChinese2].at(row.key), row.traditional) << row.key;
    }
}

TEST_F(LangTest, NumberFillsEverySlotInEveryLanguage) {
    for (int lang = 0; lang < LangManager::kLangCount; ++lang) {
        Settings().langSelect = lang;
        for (int key : {D::consumingCoin_60003, D::DiceTipMore_300030, D::WatchAdMore_300050}) {
            const std::string filled = LangManager::GetDesc(key, 1234);
            // Both checks are needed: the first shows that no slot is left, the second that the
            // number took its place and the slot was not merely removed.
            EXPECT_FALSE(HasSlot(filled)) << lang << " " << key;
            EXPECT_NE(filled.find("1234"), std::string::npos) << lang << " " << key;
        }
    }
    // Fill replaces each "{0}", not just the first, and keeps the minus sign.
    EXPECT_EQ(LangManager::Fill("{0} and {0}", -5), "-5 and -5");
    EXPECT_EQ(LangManager::Fill("no slot", 3), "no slot");
    EXPECT_EQ(LangManager::Fill("{1} {0", 3), "{1} {0");
}

TEST_F(LangTest, MissingKeyIsLoggedAndRaised) {
    struct Case {
        int lang;
        int key;
    };
    // A lookup does not fall back to English: the guard name exists there, yet asking for it in
    // either Chinese table must raise.
    for (const Case c : {Case{LangManager::kChinese, D::modeGuard_10010}, Case{LangManager::kChinese2, D::modeGuard_10010},
                         Case{LangManager::kEnglish, D::_700005_Gem}, Case{LangManager::kEnglish, 42}}) {
        Settings().langSelect = c.lang;
        // Cleared for each case, since the first two share a key and the second could otherwise
        // pass on the first one's log line.
        logs.clear();
        try {
            LangManager::GetDesc(c.key);
            ADD_FAILURE() << "no failure for key " << c.key << " in " << c.lang;
        } catch (const LangKeyMissing& e) {
            EXPECT_EQ(e.key(), c.key);
            EXPECT_EQ(e.lang(), c.lang);
        }
        EXPECT_TRUE(Logged("GetDescError" + std::to_string(c.key)));
        // The overload that fills in a number must fail in the same way as the plain one.
        EXPECT_THROW(LangManager::GetDesc(c.key, 1), LangKeyMissing);
    }
    Settings().langSelect = LangManager::kEnglish;
    EXPECT_EQ(LangManager::GetDesc(D::modeGuard_10010), "guard");
}

TEST_F(LangTest, SwitchStoresClicksAndAnnouncesOnlyRealChanges) {
    std::vector<int> heard;
    // The listener writes into `heard` by reference; `heard` is declared first and so is destroyed
    // after the subscription.
    Subscription sub = LangManager::AddLangChanged([&](int lang) { heard.push_back(lang); });
    // The start must be English, or the first switch below would not be a real change and would
    // neither click nor announce.
    ASSERT_EQ(LangManager::GetSelect(), LangManager::kEnglish);  // first launch

    Select(LangManager::kChinese2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_EQ(store.GetInt(StoreKey::lang_select), 2);
    EXPECT_EQ(LangManager::GetDesc(D::modeJourney_10006), "遠行");

    // The same language again: silent, yet stored (here over a store that disagreed).
    store.SetInt(StoreKey::lang_select, 0);
    Select(LangManager::kChinese2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(store.GetInt(StoreKey::lang_select), 2);
}

TEST_F(LangTest, LanguageOutsideTheTablesIsRefusedOrReadAsEnglish) {
    Select(LangManager::kChinese);
    // Valid languages are 0 to 2, so 3 and -1 lie just beyond either end. A refusal returns false
    // and leaves the setting and the click count as the first switch left them.
    EXPECT_FALSE(LangManager::Instance().SelectLang(3));
    EXPECT_FALSE(LangManager::Instance().SelectLang(-1));
    EXPECT_EQ(Settings().langSelect, LangManager::kChinese);
    EXPECT_EQ(clicks, 1);

    // A damaged store holds a language that does not exist: the texts come in English.
    Settings().langSelect = 7;
    // The 7 was assigned to the field because SelectLang would have refused it. GetSelect maps it
    // to English, and GetDesc must agree instead of indexing a table with 7.
    EXPECT_EQ(LangManager::GetSelect(), LangManager::kEnglish);
    EXPECT_EQ(LangManager::GetDesc(D::modeJourney_10006), "journey");
}

}  // namespace
}  // namespace qv::test
