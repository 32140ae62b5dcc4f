#include <algorithm>
#include <string>

#include "engine/text/glyph_table.hpp"
#include "engine/text/text_engine.hpp"
#include "engine/text/utf8.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/text.hpp"
#include "ui_test_scene.hpp"

namespace qv::test {
namespace {

// Latin glyphs half an em wide, CJK a full em; lines an em apart, ascender 0.8 em.
class FakeFont : public GlyphMetricsSource {
public:
    float Advance(char32_t c, float px) const override { return IsCjk(c) ? px : px * 0.5f; }
    LineMetrics Line(float px) const override { return {px * 0.8f, px * 0.2f, px}; }
};

std::vector<std::u32string> Lines(const std::u32string& text, const TextLayout& layout) {
    // Rebuild each line's visible characters from the glyphs.
    (void)text;
    std::vector<std::u32string> out;
    for (const TextLine& l : layout.lines) {
        std::u32string s;
        for (size_t i = l.begin; i < l.end; ++i) s.push_back(layout.glyphs[i].c);
        out.push_back(s);
    }
    return out;
}

TextSettings Box(float w, float h = 0) {
    TextSettings s;
    s.pixelSize = 20;
    s.box = {w, h};
    return s;
}

TEST(UiTextLayout, BreaksLinesAtSpacesBetweenCjkAndInsideOverlongWords) {
    const FakeFont font;
    struct Case {
        std::u32string text;
        float width;
        std::vector<std::u32string> lines;
    };
    const Case cases[] = {
        {U"hello world foo", 120, {U"helloworld", U"foo"}},
        {U"a\n\nb", 0, {U"a", U"", U"b"}},
        {U"你好世界再见", 50, {U"你好", U"世界", U"再见"}},
        {U"你好，世界", 40, {U"你", U"好，", U"世界"}},  // "，" may not begin a line
        {U"Play 开始游戏", 90, {U"Play开始", U"游戏"}},
        {U"abcdefghij", 35, {U"abc", U"def", U"ghi", U"j"}},
        {U"no wrap at all", 0, {U"nowrapatall"}},
    };
    for (const Case& c : cases) {
        const TextLayout l = LayoutText(c.text, Box(c.width), font);
        EXPECT_EQ(Lines(c.text, l), c.lines) << EncodeUtf8(c.text);
    }
    // Trailing spaces do not count in a line's width.
    EXPECT_FLOAT_EQ(LayoutText(U"hello world foo", Box(120), font).lines[0].width, 110);
}

TEST(UiTextLayout, AlignsInTheBoxAndTruncates) {
    const FakeFont font;
    TextSettings s = Box(200, 100);
    s.alignment = TextAnchor::MiddleCenter;
    TextLayout l = LayoutText(U"ab", s, font);
    ASSERT_EQ(l.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(l.glyphs[0].pen.x, 90);       // (200 - 20) / 2
    EXPECT_FLOAT_EQ(l.glyphs[0].pen.y, 40 + 16);  // top (100 - 20) / 2, plus the ascender
    s.alignment = TextAnchor::LowerRight;
    l = LayoutText(U"ab", s, font);
    EXPECT_FLOAT_EQ(l.glyphs[1].pen.x, 190);
    EXPECT_FLOAT_EQ(l.glyphs[1].pen.y, 80 + 16);

    // Line spacing 1.5: the second baseline is 30 below the first.
    s = Box(0);
    s.lineSpacing = 1.5f;
    l = LayoutText(U"a\nb", s, font);
    EXPECT_FLOAT_EQ(l.glyphs[1].pen.y - l.glyphs[0].pen.y, 30);

    // Three lines in 45 pixels: two fit.
    s = Box(0, 45);
    s.truncate = true;
    l = LayoutText(U"a\nb\nc", s, font);
    EXPECT_EQ(l.lines.size(), 2u);
    EXPECT_FALSE(l.fits);
}

TEST(UiTextLayout, BestFitFindsTheLargestSizeThatFits) {
    const FakeFont font;
    // One line of 5.5 em fits 60 wide up to 10 px; two lines would need 2 em of the 20 height.
    const TextLayout l = LayoutTextBestFit(U"hello world", Box(60, 20), 5, 40, font);
    EXPECT_FLOAT_EQ(l.pixelSize, 10);
    EXPECT_EQ(l.lines.size(), 1u);
    // Nothing fits: the smallest size.
    EXPECT_FLOAT_EQ(LayoutTextBestFit(U"hello world", Box(5, 5), 8, 40, font).pixelSize, 8);
}

TEST(UiTextUtf8, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("中文 ok"), U"中文 ok");
    EXPECT_EQ(DecodeUtf8("a\xff" "b"), U"a\uFFFDb");
    EXPECT_EQ(DecodeUtf8("\xe4\xbd"), U"\uFFFD");          // cut short
    EXPECT_EQ(DecodeUtf8("\xc0\xaf" "x"), U"\uFFFDx");     // overlong '/'
    EXPECT_EQ(DecodeUtf8("\xed\xa0\x80"), U"\uFFFD");      // a surrogate
    EXPECT_EQ(EncodeUtf8(U"繁體 简体 \U0001F600"), "繁體 简体 \U0001F600");
}

TEST(UiTextFont, MeasuresChineseWithTheSystemFont) {
    TextEngine engine;
    if (!engine.available() || !engine.coversCjk()) GTEST_SKIP() << "no font with Chinese characters on this system";
    TextSettings s;
    s.pixelSize = 20;
    // Ideographs are an em wide in both scripts; Latin letters narrower.
    EXPECT_NEAR(engine.Layout("中文", s).size.x, 40, 0.5f);
    EXPECT_NEAR(engine.Layout("繁體中文", s).size.x, 80, 0.5f);
    EXPECT_LT(engine.Layout("ab", s).size.x, 40);
    // 3.5 em wide: three ideographs a line, but the full stop may not begin one, so it takes its
    // character down with it.
    s.box = {70, 0};
    const TextLayout l = engine.Layout("这是一个很长的句子。", s);
    ASSERT_EQ(l.lines.size(), 4u);
    EXPECT_EQ(l.lines[1].end - l.lines[1].begin, 3u);
    EXPECT_EQ(l.lines[2].end - l.lines[2].begin, 2u);
    EXPECT_EQ(l.glyphs[l.lines[3].begin].c, U'子');
}

// Keys that differ only in the pixel size (the low bits) crowd one end of a table: every one of
// them must be found again, and none added past the limit.
TEST(UiTextFont, GlyphTableKeepsToItsLimitAndStartsOverWhenCleared) {
    GlyphTable<float> table(100);
    const auto key = [](char32_t c, int px) { return (uint64_t(c) << 16) | uint64_t(px); };
    for (int px = 1; px <= 100; ++px) ASSERT_TRUE(table.Insert(key(U'7', px), float(px)));
    EXPECT_FALSE(table.Insert(key(U'8', 1), 1));
    EXPECT_EQ(table.size(), 100u);
    for (int px = 1; px <= 100; ++px) {
        const float* found = table.Find(key(U'7', px));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(*found, float(px));
    }
    EXPECT_EQ(table.Find(key(U'8', 1)), nullptr);
    table.Clear();
    EXPECT_EQ(table.Find(key(U'7', 5)), nullptr);
    EXPECT_TRUE(table.Insert(key(U'8', 1), 2));
    EXPECT_EQ(*table.Find(key(U'8', 1)), 2);
}

// Best fit tries every size for changing figures: past the cache's limit the font measures as
// before, from a cache that started over instead of growing.
TEST(UiTextFont, MeasuresTheSameOncePastItsCacheLimits) {
    TextEngine engine;
    if (!engine.available()) GTEST_SKIP() << "no font on this system";
    Font& font = *engine.font();
    const float seven = font.Advance(U'7', 20);
    const float glyphSeven = font.GetGlyph(U'7', 20).advance;
    const std::u32string figures = U"0123456789+-.,%x";
    for (int px = 1; px <= int(Font::kAdvanceLimit / figures.size()) + 64; ++px) {
        for (char32_t c : figures) font.Advance(c, float(px));
    }
    // Small ideographs, for many glyphs quickly: blank or boxed without a Chinese font, cached all the same.
    for (char32_t c = 0x4E00; c < 0x4E00 + Font::kGlyphLimit + 64; ++c) font.GetGlyph(c, 12);
    EXPECT_EQ(font.Advance(U'7', 20), seven);
    EXPECT_EQ(font.GetGlyph(U'7', 20).advance, glyphSeven);
    EXPECT_TRUE(font.GetGlyph(U'7', 20).inAtlas);
}

using UiTextWidget = UiScene;

TEST_F(UiTextWidget, PaintsGlyphsFromTheAtlasInsideItsBox) {
    if (!ui.text().available()) GTEST_SKIP() << "no font on this system";
    RectTransform* box = Widget("label", {100, 100}, {300, 100});
    auto* text = box->gameObject().AddComponent<Text>();
    text->text = "Play 开始";
    text->fontSize = 30;
    text->color = {1, 1, 0, 1};
    Frame();
    const auto& quads = ui.drawList().quads;
    const size_t expected = ui.text().coversCjk() ? 6 : 4;  // a font without ideographs draws them blank or boxed
    ASSERT_GE(quads.size(), 4u);
    EXPECT_LE(quads.size(), expected);
    const Texture* atlas = ui.text().atlasTexture();
    EXPECT_EQ(atlas->channels, 1);
    for (const UiQuad& q : quads) {
        EXPECT_EQ(q.texture, atlas);
        EXPECT_EQ(q.color, glm::vec4(1, 1, 0, 1));
        EXPECT_GE(q.min.x, 100);
        EXPECT_LE(q.max.x, 400);
        EXPECT_GE(q.min.y, 400);  // the box's top on screen
        EXPECT_GE(q.uvMin.x, 0);
        EXPECT_LE(q.uvMax.y, 1);
    }
}

TEST_F(UiTextWidget, AtlasGrowthLeavesEveryGlyphPointingAtItsBitmap) {
    if (!ui.text().available()) GTEST_SKIP() << "no font on this system";
    // A small text painted first, then one big enough to make the atlas grow under it.
    Widget("small", {0, 500}, {800, 100})->gameObject().AddComponent<Text>()->text = "Sky";
    auto* big = Widget("big", {0, 0}, {800, 500})->gameObject().AddComponent<Text>();
    for (char32_t c = U'A'; c <= U'z'; ++c) big->text += EncodeUtf8(std::u32string(1, c));
    big->fontSize = 150;
    big->verticalOverflow = Text::VerticalOverflow::Overflow;
    const uint64_t before = ui.text().atlasGeneration();
    Frame();
    EXPECT_GT(ui.text().atlasGeneration(), before);
    const Texture* atlas = ui.text().atlasTexture();
    EXPECT_GT(atlas->height, GlyphAtlas::kInitialSize);
    // At one pixel per canvas unit, every quad covers as many atlas pixels as screen pixels.
    for (const UiQuad& q : ui.drawList().quads) {
        EXPECT_NEAR((q.uvMax.x - q.uvMin.x) * float(atlas->width), q.max.x - q.min.x, 0.01f);
        EXPECT_NEAR((q.uvMax.y - q.uvMin.y) * float(atlas->height), q.max.y - q.min.y, 0.01f);
    }
}

TEST_F(UiTextWidget, BestFitShrinksALongTextIntoItsBox) {
    if (!ui.text().available()) GTEST_SKIP() << "no font on this system";
    RectTransform* box = Widget("label", {0, 0}, {200, 40});
    auto* text = box->gameObject().AddComponent<Text>();
    text->text = "A rather long sentence for a small box";
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 6;
    text->resizeTextMaxSize = 40;
    Frame();
    EXPECT_LT(text->shownFontSize(), 40);
    EXPECT_GE(text->shownFontSize(), 6);
    for (const UiQuad& q : ui.drawList().quads) EXPECT_GE(q.min.y, 560 - 1);
}

TEST_F(UiTextWidget, WithoutAFontTextsDrawNothingAndNothingBreaks) {
    ui.SetTextEngine(std::make_unique<TextEngine>("/nonexistent/font.ttf", 0));
    RectTransform* box = Widget("label", {0, 0}, {200, 40});
    box->gameObject().AddComponent<Text>()->text = "Hello 你好";
    Panel("panel", {0, 100}, {10, 10});
    Frame();
    EXPECT_EQ(ui.drawList().quads.size(), 1u);  // the panel only
    EXPECT_FALSE(ui.text().available());
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

TEST_F(UiTextWidget, ColumnGivesEachTextTheHeightOfItsLines) {
    if (!ui.text().available()) GTEST_SKIP() << "no font on this system";
    RectTransform* column = Widget("column", {0, 0}, {300, 600});
    auto* group = column->gameObject().AddComponent<VerticalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandHeight = false;
    auto* one = Widget("one", {0, 0}, {10, 10}, &column->transform())->gameObject().AddComponent<Text>();
    one->text = "One line";
    one->fontSize = 20;
    auto* three = Widget("three", {0, 0}, {10, 10}, &column->transform())->gameObject().AddComponent<Text>();
    three->text = "First\nSecond\nThird";
    three->fontSize = 20;
    Frame();
    const float h1 = one->rectTransform()->rect().size().y;
    const float h3 = three->rectTransform()->rect().size().y;
    EXPECT_GT(h1, 15);
    EXPECT_GT(h3, 2.5f * h1);
    EXPECT_EQ(three->shownLineCount(), 3u);
    EXPECT_NEAR(three->rectTransform()->canvasRect().max.y, 600 - h1, 1e-3f);
}

}  // namespace
}  // namespace qv::test
