#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/text/glyph_atlas.hpp"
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

    std::unique_ptr<Library> ft_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    // Advances measured without rendering, so that trying sizes (best fit) does not fill the atlas.
    mutable std::unordered_map<uint64_t, float> advances_;
    mutable std::unordered_map<int, LineMetrics> lines_;
    GlyphAtlas atlas_;
};

}  // namespace qv
