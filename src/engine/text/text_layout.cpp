#include "engine/text/text_layout.hpp"

#include <algorithm>

#include "engine/text/utf8.hpp"

namespace qv {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// May a line break fall between a and b?
bool CanBreakBetween(char32_t a, char32_t b) {
    if (IsNoLineStart(b) || IsNoLineEnd(a)) return false;
    return IsCjk(a) || IsCjk(b);
}

struct Unit {
    size_t begin, end;  // code point range
    float width;
    bool space;
};

struct LineBuilder {
    const std::u32string_view text;
    const TextSettings& s;
    const GlyphMetricsSource& font;
    std::vector<std::vector<size_t>> lines{{}};  // code point indices per line, spaces kept
    std::vector<float> widths{0};
    std::vector<float> inkWidths{0};  // without trailing spaces

    float Advance(size_t i) const { return font.Advance(text[i], s.pixelSize); }
    bool Limited() const { return s.wrap && s.box.x > 0; }

    void NewLine() {
        lines.emplace_back();
        widths.push_back(0);
        inkWidths.push_back(0);
    }
    void Put(size_t i, float advance, bool space) {
        lines.back().push_back(i);
        widths.back() += advance;
        if (!space) inkWidths.back() = widths.back();
    }
    void AddUnit(const Unit& u) {
        if (u.space) {
            if (lines.back().empty() && lines.size() > 1) return;  // a wrapped line starts at its word
            for (size_t i = u.begin; i < u.end; ++i) Put(i, Advance(i), true);
            return;
        }
        if (Limited() && !lines.back().empty() && widths.back() + u.width > s.box.x + 1e-3f) NewLine();
        for (size_t i = u.begin; i < u.end; ++i) {
            const float a = Advance(i);
            // A word longer than the whole line is cut between characters.
            if (Limited() && i > u.begin && widths.back() + a > s.box.x + 1e-3f) {
                NewLine();
            }
            Put(i, a, false);
        }
    }
};

}  // namespace

TextLayout LayoutText(std::u32string_view text, const TextSettings& s, const GlyphMetricsSource& font) {
    LineBuilder b{text, s, font};
    // Cut the text into units that a line break may not split.
    size_t i = 0;
    while (i < text.size()) {
        const char32_t c = text[i];
        if (c == U'\n') {
            b.NewLine();
            ++i;
            continue;
        }
        if (c == U'\r') {
            ++i;
            continue;
        }
        Unit u{i, i + 1, 0, IsSpace(c)};
        if (u.space) {
            while (u.end < text.size() && IsSpace(text[u.end])) ++u.end;
        } else {
            while (u.end < text.size() && text[u.end] != U'\n' && text[u.end] != U'\r' && !IsSpace(text[u.end]) &&
                   !CanBreakBetween(text[u.end - 1], text[u.end])) {
                ++u.end;
            }
        }
        for (size_t k = u.begin; k < u.end; ++k) u.width += b.Advance(k);
        b.AddUnit(u);
        i = u.end;
    }

    TextLayout out;
    out.pixelSize = s.pixelSize;
    const LineMetrics m = font.Line(s.pixelSize);
    const float lineHeight = m.height * s.lineSpacing;
    size_t lineCount = b.lines.size();
    if (s.truncate && s.box.y > 0 && lineHeight > 0) {
        // A line is kept while its glyphs (ascender to descender) stay inside the box.
        size_t fitting = 0;
        while (fitting < lineCount && fitting * lineHeight + m.ascender + m.descender <= s.box.y + 1e-3f) ++fitting;
        if (fitting < lineCount) out.fits = false;
        lineCount = fitting;
    }
    const float height = lineCount == 0 ? 0 : (lineCount - 1) * lineHeight + m.ascender + m.descender;
    float widest = 0;
    for (size_t l = 0; l < lineCount; ++l) widest = std::max(widest, b.inkWidths[l]);
    out.size = {widest, height};
    if (s.box.y > 0 && height > s.box.y + 1e-3f) out.fits = false;
    if (s.box.x > 0 && widest > s.box.x + 1e-3f) out.fits = false;

    const int column = int(s.alignment) % 3;
    const int row = int(s.alignment) / 3;
    const float top = s.box.y > 0 ? (s.box.y - height) * 0.5f * float(row) : 0;
    for (size_t l = 0; l < lineCount; ++l) {
        TextLine line;
        line.begin = out.glyphs.size();
        line.width = b.inkWidths[l];
        const float boxWidth = s.box.x > 0 ? s.box.x : widest;
        float x = (boxWidth - line.width) * 0.5f * float(column);
        const float baseline = top + float(l) * lineHeight + m.ascender;
        for (size_t idx : b.lines[l]) {
            const char32_t c = text[idx];
            if (!IsSpace(c)) out.glyphs.push_back({c, {x, baseline}});
            x += b.Advance(idx);
        }
        line.end = out.glyphs.size();
        out.lines.push_back(line);
    }
    return out;
}

TextLayout LayoutTextBestFit(std::u32string_view text, TextSettings settings, int minSize, int maxSize,
                             const GlyphMetricsSource& font) {
    minSize = std::max(1, minSize);
    maxSize = std::max(minSize, maxSize);
    int lo = minSize, hi = maxSize;
    // Fitting shrinks as the size grows, so the largest fitting size can be searched for.
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        settings.pixelSize = float(mid);
        if (LayoutText(text, settings, font).fits) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    settings.pixelSize = float(lo);
    return LayoutText(text, settings, font);
}

}  // namespace qv
