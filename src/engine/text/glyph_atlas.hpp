#pragma once
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/texture.hpp"

namespace qv {

// One-channel coverage texture that glyph bitmaps are packed into, shelf by shelf. It grows (taller,
// then wider) when full; each growth or reset moves `layoutGeneration`, since the texture
// coordinates of everything placed before are then stale.
class GlyphAtlas {
public:
    static constexpr int kInitialSize = 512;
    static constexpr int kMaxSize = 4096;

    GlyphAtlas();

    // Copies a w x h bitmap (rows of `pitch` bytes) in; the place of its top-left pixel, or nothing
    // when the atlas is at its largest and full.
    std::optional<glm::ivec2> Add(int w, int h, const uint8_t* pixels, int pitch);
    // Empties the atlas, keeping its size.
    void Reset();

    const Texture& texture() const { return texture_; }
    uint64_t layoutGeneration() const { return layoutGeneration_; }

private:
    bool Grow();

    Texture texture_;
    int shelfY_ = 0;       // top of the open shelf
    int shelfHeight_ = 0;
    int cursorX_ = 0;
    uint64_t layoutGeneration_ = 0;
};

}  // namespace qv
