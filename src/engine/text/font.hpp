#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/text/glyph_atlas.hpp"
#include "engine/text/glyph_table.hpp"
#include "engine/text/text_layout.hpp"

namespace qv {

// A glyph rendered at one pixel size and kept in the atlas.
struct Glyph {
    float advance = 0;
    glm::ivec2 size{0};     // bitmap pixels
    glm::ivec2 bearing{0};  // bitmap's left edge right of the pen, top edge above the baseline
    glm::ivec2 atlasPos{0};
    bool inAtlas = false;   // false for blank glyphs (and for any the full atlas could not take)
};

// One FreeType face with its glyph cache and atlas. Sizes are rounded to whole pixels.
class Font : public GlyphMetricsSource {
public:
    // How many glyphs and measured advances are kept: the caches never grow past these.
    static constexpr size_t kGlyphLimit = 4096;
    static constexpr size_t kAdvanceLimit = 8192;

    // Null (after logging why) when the file cannot be opened as a font.
    static std::unique_ptr<Font> Open(const std::string& path, int faceIndex = 0);
    ~Font() override;

    const Glyph& GetGlyph(char32_t c, float pixelSize);
    bool HasGlyph(char32_t c) const;

    float Advance(char32_t c, float pixelSize) const override;
    LineMetrics Line(float pixelSize) const override;

    const GlyphAtlas& atlas() const { return atlas_; }

private:
    struct Library;
    Font() = default;
    void SetSize(int px) const;
    void StartGlyphsOver();

    std::unique_ptr<Library> ft_;
    // Full, the glyph cache starts over with the atlas (callers lay out again on its new
    // generation); the advance cache simply starts over.
    GlyphTable<Glyph> glyphs_{kGlyphLimit};
    // Advances measured without rendering, so that trying sizes (best fit) does not fill the atlas.
    mutable GlyphTable<float> advances_{kAdvanceLimit};
    mutable GlyphTable<LineMetrics> lines_{1024};  // by whole pixel size, 1 to 1024
    GlyphAtlas atlas_;
};

}  // namespace qv
