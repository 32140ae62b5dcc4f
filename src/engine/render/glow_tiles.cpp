/*
 * Keeps two tile grids of the same shape for a frame: one of the tiles glow may reach, one of
 * those under the glowing spheres themselves. Begin sizes and clears both, AddSphere fills them,
 * and Touches and Rects read them. Touches knows only the spheres added so far, so it belongs
 * after the last AddSphere.
 */
#include "engine/render/glow_tiles.hpp"

#include <algorithm>
#include <cmath>

namespace qv {

void GlowTiles::Begin(int width, int height, const glm::mat4& viewProjection, float focalPixels, float reachPixels) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    // Rounds up so a partial tile covers the edge: a width of 1300 takes 21 columns.
    columns_ = (width_ + kTileSize - 1) / kTileSize;
    rows_ = (height_ + kTileSize - 1) / kTileSize;
    viewProjection_ = viewProjection;
    focal_ = focalPixels;
    reach_ = reachPixels;
    marks_.assign(size_t(columns_) * size_t(rows_), 0);
    sources_.assign(marks_.size(), 0);
    marked_ = 0;
}

std::optional<glm::ivec4> GlowTiles::TileBox(const glm::vec3& centre, float radius, float widen,
                                             float leastRadiusPixels) const {
    const glm::vec4 clip = viewProjection_ * glm::vec4(centre, 1);
    // clip.w is the depth in front of the camera.
    if (clip.w <= radius + 1e-3f) {
        // Wholly behind the camera there is nothing to mark. A sphere that reaches the camera's
        // plane has no finite size on screen, and the division below would break down, so it takes
        // every tile.
        if (clip.w <= -radius) return std::nullopt;
        return glm::ivec4(0, 0, columns_ - 1, rows_ - 1);
    }
    // Measures at the sphere's nearest depth, which errs on the large side: radius 1 at depth 4
    // with focal 600 gives 200 pixels, not 150.
    const float own = radius * focal_ / (clip.w - radius);
    if (own < leastRadiusPixels) return std::nullopt;
    const float x = (clip.x / clip.w * 0.5f + 0.5f) * float(width_);
    const float y = (clip.y / clip.w * 0.5f + 0.5f) * float(height_);
    const float r = own + widen;
    if (x + r < 0 || y + r < 0 || x - r >= float(width_) || y - r >= float(height_)) return std::nullopt;
    const auto tile = [](float pixel) { return int(std::floor(pixel)) / kTileSize; };
    return glm::ivec4(std::max(tile(x - r), 0), std::max(tile(y - r), 0), std::min(tile(std::ceil(x + r)), columns_ - 1),
                      std::min(tile(std::ceil(y + r)), rows_ - 1));
}

void GlowTiles::Mark(std::vector<uint8_t>& marks, int columns, const glm::ivec4& t, int* count) {
    for (int r = t.y; r <= t.w; ++r) {
        for (int c = t.x; c <= t.z; ++c) {
            uint8_t& m = marks[size_t(r) * size_t(columns) + size_t(c)];
            // Counts only tiles that were clear, so overlapping spheres don't count twice and
            // marked_ equals the tile total exactly when the screen is full.
            if (count) *count += m == 0;
            m = 1;
        }
    }
}

bool GlowTiles::AddSphere(const glm::vec3& centre, float radius, float leastRadiusPixels) {
    const std::optional<glm::ivec4> box = TileBox(centre, radius, reach_, leastRadiusPixels);
    if (!box) return false;
    if (marked_ < columns_ * rows_) Mark(marks_, columns_, *box, &marked_);
    // Still needed when the glow grid is full, as Touches reads this one. The sphere itself may be
    // off the screen while its widened box is on it; then no source tile is marked.
    if (const std::optional<glm::ivec4> own = TileBox(centre, radius, 0, 0)) Mark(sources_, columns_, *own, nullptr);
    return true;
}

bool GlowTiles::Touches(const glm::vec3& centre, float radius) const {
    if (marked_ == 0) return false;
    const std::optional<glm::ivec4> box = TileBox(centre, radius, 0, 0);
    if (!box) return false;
    for (int r = box->y; r <= box->w; ++r) {
        for (int c = box->x; c <= box->z; ++c) {
            if (sources_[size_t(r) * size_t(columns_) + size_t(c)]) return true;
        }
    }
    return false;
}

// Joins neighbouring marked tiles of a row: columns 2 to 4 on a screen 300 wide give x from 128 to
// 300, not 320. The next call overwrites the returned list.
const std::vector<glm::ivec4>& GlowTiles::Rects() {
    rects_.clear();
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_;) {
            if (!marks_[size_t(r) * size_t(columns_) + size_t(c)]) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < columns_ && marks_[size_t(r) * size_t(columns_) + size_t(c)]) ++c;
            rects_.push_back({start * kTileSize, r * kTileSize, std::min(c * kTileSize, width_),
                              std::min((r + 1) * kTileSize, height_)});
        }
    }
    return rects_;
}

}  // namespace qv
