#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace qv {

// Where text sits in its box: rows top, middle, bottom; columns left, centre, right.
enum class TextAnchor : uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct LineMetrics {
    float ascender = 0;   // baseline below the line's top
    float descender = 0;  // below the baseline, positive
    float height = 0;     // baseline to baseline at line spacing 1
};

// The font facts layout needs, so that line breaking can be worked out (and tested) without one.
class GlyphMetricsSource {
public:
    virtual ~GlyphMetricsSource() = default;
    virtual float Advance(char32_t c, float pixelSize) const = 0;
    virtual LineMetrics Line(float pixelSize) const = 0;
};

struct TextSettings {
    float pixelSize = 16;
    glm::vec2 box{0, 0};  // pixels; a width of 0 never wraps
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;       // break lines at the box width
    bool truncate = false;  // drop lines that do not fit the box height
};

struct LaidGlyph {
    char32_t c = 0;
    glm::vec2 pen{0};  // the glyph's origin on its baseline, pixels from the box's top left, y down
};

struct TextLine {
    size_t begin = 0;  // glyph range
    size_t end = 0;
    float width = 0;   // trailing spaces not counted
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;  // spaces and line breaks leave no glyph
    std::vector<TextLine> lines;
    glm::vec2 size{0};  // widest line, height of all lines
    float pixelSize = 0;
    bool fits = true;   // every line inside the box (when it has a size)
};

// Breaks at "\n", at spaces, and between any two CJK characters (never before closing or after
// opening punctuation); a word wider than the box is broken between characters.
TextLayout LayoutText(std::u32string_view text, const TextSettings& settings, const GlyphMetricsSource& font);
// The same into out, reusing its storage.
void LayoutText(std::u32string_view text, const TextSettings& settings, const GlyphMetricsSource& font,
                TextLayout& out);

// The largest whole pixel size in [minSize, maxSize] whose layout fits the box (minSize if none).
TextLayout LayoutTextBestFit(std::u32string_view text, TextSettings settings, int minSize, int maxSize,
                             const GlyphMetricsSource& font);
void LayoutTextBestFit(std::u32string_view text, TextSettings settings, int minSize, int maxSize,
                       const GlyphMetricsSource& font, TextLayout& out);

}  // namespace qv
