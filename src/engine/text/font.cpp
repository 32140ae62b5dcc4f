/*
 * Opens one face through FreeType and answers for glyph bitmaps and metrics at whole pixel sizes,
 * looking in a cache before asking the face. GetGlyph renders and packs into the atlas, while
 * Advance and Line just measure and leave the atlas alone. They share the face's single current
 * size, so each calls SetSize before reading from it. Cached glyphs hold atlas positions, so glyph
 * cache and atlas are emptied together.
 */
#include "engine/text/font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace qv {

struct Font::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    mutable int size = 0;
    ~Library() {
        // The face goes first: FT_Done_FreeType also destroys the faces still open, so the reverse
        // order would free it twice.
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {
// 12.5 becomes 13 and 0.3 becomes 1; the upper bound also keeps sizes within the 16 bits GlyphKey
// leaves for them.
int WholePixels(float pixelSize) { return std::clamp(int(std::lround(pixelSize)), 1, 1024); }
// 'A' (0x41) at 16 pixels gives 0x410010.
uint64_t GlyphKey(char32_t c, int px) { return (uint64_t(c) << 16) | uint64_t(px); }
}  // namespace

std::unique_ptr<Font> Font::Open(const std::string& path, int faceIndex) {
    std::unique_ptr<Font> font(new Font());
    font->ft_ = std::make_unique<Library>();
    if (FT_Init_FreeType(&font->ft_->library) != 0) {
        Log::Error("text: FreeType could not start; texts are not drawn");
        return nullptr;
    }
    if (FT_New_Face(font->ft_->library, path.c_str(), faceIndex, &font->ft_->face) != 0) {
        Log::Error("text: cannot open font \"" + path + "\"; texts are not drawn");
        return nullptr;
    }
    FT_Select_Charmap(font->ft_->face, FT_ENCODING_UNICODE);
    return font;
}

Font::~Font() = default;

void Font::SetSize(int px) const {
    // The size starts at 0, which WholePixels never gives, so the first call always reaches
    // FreeType.
    if (ft_->size == px) return;
    FT_Set_Pixel_Sizes(ft_->face, 0, FT_UInt(px));
    ft_->size = px;
}

bool Font::HasGlyph(char32_t c) const { return FT_Get_Char_Index(ft_->face, FT_ULong(c)) != 0; }

// The reference points into the glyph table and holds until the table starts over, which a later
// call may cause.
const Glyph& Font::GetGlyph(char32_t c, float pixelSize) {
    const int px = WholePixels(pixelSize);
    const uint64_t key = GlyphKey(c, px);
    if (const Glyph* known = glyphs_.Find(key)) return *known;
    // A full cache starts over with the atlas before this glyph takes its place in both; the
    // callers lay out again on the new generation.
    if (glyphs_.size() == glyphs_.limit()) StartGlyphsOver();

    Glyph g;
    SetSize(px);
    FT_Face face = ft_->face;
    // A failed load leaves the glyph blank with no advance, and it is cached like that, so it is
    // not tried again.
    if (FT_Load_Char(face, FT_ULong(c), FT_LOAD_RENDER) == 0) {
        const FT_Bitmap& bm = face->glyph->bitmap;
        g.advance = float(face->glyph->advance.x) / 64.0f;
        g.size = {int(bm.width), int(bm.rows)};
        g.bearing = {face->glyph->bitmap_left, face->glyph->bitmap_top};
        if (bm.width > 0 && bm.rows > 0 && bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
            std::optional<glm::ivec2> at = atlas_.Add(g.size.x, g.size.y, bm.buffer, bm.pitch);
            if (!at) {
                // The atlas full at its largest: start over as well.
                StartGlyphsOver();
                // The new glyph is still local here, so emptying the table does not lose it.
                at = atlas_.Add(g.size.x, g.size.y, bm.buffer, bm.pitch);
            }
            if (at) {
                g.atlasPos = *at;
                g.inAtlas = true;
            }
        }
    }
    // Never null: a full table was emptied above.
    return *glyphs_.Insert(key, g);
}

void Font::StartGlyphsOver() {
    atlas_.Reset();
    glyphs_.Clear();
}

float Font::Advance(char32_t c, float pixelSize) const {
    const int px = WholePixels(pixelSize);
    const uint64_t key = GlyphKey(c, px);
    if (const Glyph* known = glyphs_.Find(key)) return known->advance;
    if (const float* known = advances_.Find(key)) return *known;
    SetSize(px);
    float advance = 0;
    if (FT_Load_Char(ft_->face, FT_ULong(c), FT_LOAD_DEFAULT) == 0) advance = float(ft_->face->glyph->advance.x) / 64.0f;
    // A refused insert means the table is full; once cleared it has room.
    if (!advances_.Insert(key, advance)) {
        advances_.Clear();
        advances_.Insert(key, advance);
    }
    return advance;
}

LineMetrics Font::Line(float pixelSize) const {
    const int px = WholePixels(pixelSize);
    if (const LineMetrics* known = lines_.Find(uint64_t(px))) return *known;
    SetSize(px);
    const FT_Size_Metrics& m = ft_->face->size->metrics;
    LineMetrics line;
    line.ascender = float(m.ascender) / 64.0f;
    // FreeType gives the descender as negative below the baseline, in 64ths of a pixel: -256
    // becomes 4.
    line.descender = float(-m.descender) / 64.0f;
    line.height = float(m.height) / 64.0f;
    lines_.Insert(uint64_t(px), line);
    return line;
}

}  // namespace qv
