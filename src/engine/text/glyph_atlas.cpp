/*
 * Packs bitmaps left to right on shelves stacked downwards in one texture. Add moves to a new
 * shelf when the row is used up, and calls Grow until the bitmap fits or the size limit stops it.
 * The cursor and the shelf's top and height describe the one open shelf.
 */
#include "engine/text/glyph_atlas.hpp"

#include <algorithm>
#include <cstring>

namespace qv {
namespace {
constexpr int kPadding = 1;  // keeps neighbours out of linear filtering
}

GlyphAtlas::GlyphAtlas() {
    texture_.width = kInitialSize;
    texture_.height = kInitialSize;
    texture_.channels = 1;
    texture_.pixels.assign(size_t(kInitialSize) * kInitialSize, 0);
}

void GlyphAtlas::Reset() {
    std::fill(texture_.pixels.begin(), texture_.pixels.end(), 0);
    shelfY_ = shelfHeight_ = cursorX_ = 0;
    ++texture_.version;
    ++layoutGeneration_;
}

bool GlyphAtlas::Grow() {
    const int w = texture_.width;
    const int h = texture_.height;
    if (h < kMaxSize) {
        // Taller: the rows already there keep their bytes.
        texture_.height = h * 2;
        texture_.pixels.resize(size_t(w) * texture_.height, 0);
    } else if (w < kMaxSize) {
        // A doubled width changes where each row starts, from y * w to y * 2w, so rows are copied
        // one by one.
        std::vector<uint8_t> wider(size_t(w) * 2 * h, 0);
        for (int y = 0; y < h; ++y) std::memcpy(&wider[size_t(y) * w * 2], &texture_.pixels[size_t(y) * w], size_t(w));
        texture_.width = w * 2;
        texture_.pixels = std::move(wider);
        // The open shelf may now run on to the right; later shelves do anyway.
    } else {
        return false;
    }
    ++texture_.version;
    ++layoutGeneration_;
    return true;
}

std::optional<glm::ivec2> GlyphAtlas::Add(int w, int h, const uint8_t* pixels, int pitch) {
    const int pw = w + kPadding;
    const int ph = h + kPadding;
    // Turns away what could never fit before the loop grows the atlas for it; with padding, 4095
    // pixels is the longest side accepted.
    if (pw > kMaxSize || ph > kMaxSize) return std::nullopt;
    for (;;) {
        // In a 512 wide atlas with the cursor at 500, a 12 pixel bitmap needs 13 and moves down.
        if (cursorX_ + pw > texture_.width) {  // next shelf
            shelfY_ += shelfHeight_;
            shelfHeight_ = 0;
            cursorX_ = 0;
        }
        if (shelfY_ + ph <= texture_.height && pw <= texture_.width) break;
        if (!Grow()) return std::nullopt;
    }
    const glm::ivec2 at{cursorX_, shelfY_};
    for (int y = 0; y < h; ++y) {
        std::memcpy(&texture_.pixels[size_t(at.y + y) * texture_.width + at.x], pixels + ptrdiff_t(y) * pitch, size_t(w));
    }
    cursorX_ += pw;
    // The tallest bitmap sets the height, so the next shelf starts clear of it.
    shelfHeight_ = std::max(shelfHeight_, ph);
    ++texture_.version;
    return at;
}

}  // namespace qv
