#include <gtest/gtest.h>

#include <string>

#include "content/lang/lang_tables.hpp"
#include "engine/text/font.hpp"
#include "engine/text/text_engine.hpp"
#include "engine/text/utf8.hpp"

namespace qv::test {
namespace {

// Every character of every table has a glyph in the font the game finds, so no text of any
// language shows a box or a gap. The UTF-8 of the tables must be well formed for this too.
TEST(LangFont, EveryTextHasItsGlyphs) {
    TextEngine text;
    if (!text.available() || !text.coversCjk()) GTEST_SKIP() << "no font with Chinese characters on this system";
    for (auto table : {EngContext(), ChineseContext(), Chinese2Context()}) {
        for (const LangEntry& row : table) {
            for (char32_t c : DecodeUtf8(row.text)) {
                if (c == U'\n') continue;
                EXPECT_NE(c, U'\uFFFD') << row.key;
                EXPECT_TRUE(text.font()->HasGlyph(c)) << row.key << " U+" << std::hex << uint32_t(c);
            }
        }
    }
}

}  // namespace
}  // namespace qv::test
