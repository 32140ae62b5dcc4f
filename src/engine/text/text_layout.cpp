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

// Room for all a layout may hold (a text's code points, its lines), taken with some
// margin the first time, so that a figure gaining a digit does not grow it again.
template <typename T>
void MakeRoom(std::vector<T>& v, size_t needed, size_t atLeast) {
    if (v.capacity() < needed) v.reserve(std::max({needed, v.capacity() * 2, atLeast}));
}

struct Unit {
    size_t begin, end;  // code point range
    float width;
    bool space;
};

// Lines as runs of one flat index list, kept between calls so that laying out allocates nothing
// once warm (texts that change every frame: distances, scores).
struct LineBuilder {
    std::u32string_view text;
    const TextSettings* s = nullptr;
    const GlyphMetricsSource* font = nullptr;
    std::vector<size_t> indices;     // code point indices of every line in turn, spaces kept
    std::vector<size_t> lineStarts;  // where each line's run begins in indices
    std::vector<float> widths;
    std::vector<float> inkWidths;    // without trailing spaces

    void Begin(std::u32string_view t, const TextSettings& settings, const GlyphMetricsSource& f) {
        text = t;
        s = &settings;
        font = &f;
        indices.clear();
        lineStarts.clear();
        widths.clear();
        inkWidths.clear();
        // Every code point may end a line (CJK text breaks between any two).
        MakeRoom(indices, t.size(), 256);
        for (auto* perLine : {&widths, &inkWidths}) MakeRoom(*perLine, t.size() + 1, 32);
        MakeRoom(lineStarts, t.size() + 1, 32);
        NewLine();
    }
    size_t lineCount() const { return lineStarts.size(); }
    bool LastLineEmpty() const { return indices.size() == lineStarts.back(); }
    size_t LineEnd(size_t l) const { return l + 1 < lineStarts.size() ? lineStarts[l + 1] : indices.size(); }

    float Advance(size_t i) const { return font->Advance(text[i], s->pixelSize); }
    bool Limited() const { return s->wrap && s->box.x > 0; }

    void NewLine() {
        lineStarts.push_back(indices.size());
        widths.push_back(0);
        inkWidths.push_back(0);
    }
    void Put(size_t i, float advance, bool space) {
        indices.push_back(i);
        widths.back() += advance;
        if (!space) inkWidths.back() = widths.back();
    }
    void AddUnit(const Unit& u) {
        if (u.space) {
            if (LastLineEmpty() && lineCount() > 1) return;  // a wrapped line starts at its word
            for (size_t i = u.begin; i < u.end; ++i) Put(i, Advance(i), true);
            return;
        }
        if (Limited() && !LastLineEmpty() && widths.back() + u.width > s->box.x + 1e-3f) NewLine();
        for (size_t i = u.begin; i < u.end; ++i) {
            const float a = Advance(i);
            // A word longer than the whole line is cut between characters.
            if (Limited() && i > u.begin && widths.back() + a > s->box.x + 1e-3f) {
                NewLine();
            }
            Put(i, a, false);
        }
    }
};

}  // namespace

TextLayout LayoutText(std::u32string_view text, const TextSettings& s, const GlyphMetricsSource& font) {
    TextLayout out;
    LayoutText(text, s, font, out);
    return out;
}

void LayoutText(std::u32string_view text, const TextSettings& s, const GlyphMetricsSource& font, TextLayout& out) {
    thread_local LineBuilder b;
    b.Begin(text, s, font);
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

    out.glyphs.clear();
    out.lines.clear();
    MakeRoom(out.glyphs, text.size(), 32);
    MakeRoom(out.lines, b.lineCount(), 4);
    out.fits = true;
    out.pixelSize = s.pixelSize;
    const LineMetrics m = font.Line(s.pixelSize);
    const float lineHeight = m.height * s.lineSpacing;
    size_t lineCount = b.lineCount();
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
        for (size_t k = b.lineStarts[l]; k < b.LineEnd(l); ++k) {
            const size_t idx = b.indices[k];
            const char32_t c = text[idx];
            if (!IsSpace(c)) out.glyphs.push_back({c, {x, baseline}});
            x += b.Advance(idx);
        }
        line.end = out.glyphs.size();
        out.lines.push_back(line);
    }
}

TextLayout LayoutTextBestFit(std::u32string_view text, TextSettings settings, int minSize, int maxSize,
                             const GlyphMetricsSource& font) {
    TextLayout out;
    LayoutTextBestFit(text, settings, minSize, maxSize, font, out);
    return out;
}

void LayoutTextBestFit(std::u32string_view text, TextSettings settings, int minSize, int maxSize,
                       const GlyphMetricsSource& font, TextLayout& out) {
    minSize = std::max(1, minSize);
    maxSize = std::max(minSize, maxSize);
    int lo = minSize, hi = maxSize;
    // Fitting shrinks as the size grows, so the largest fitting size can be searched for.
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        settings.pixelSize = float(mid);
        LayoutText(text, settings, font, out);
        if (out.fits) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    settings.pixelSize = float(lo);
    LayoutText(text, settings, font, out);
}

}  // namespace qv
