#include "engine/render/glow_tiles.hpp"

#include <algorithm>
#include <cmath>

namespace qv {

void GlowTiles::Begin(int width, int height, const glm::mat4& viewProjection, float focalPixels, float reachPixels) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    columns_ = (width_ + kTileSize - 1) / kTileSize;
    rows_ = (height_ + kTileSize - 1) / kTileSize;
    viewProjection_ = viewProjection;
    focal_ = focalPixels;
    reach_ = reachPixels;
    marks_.assign(size_t(columns_) * size_t(rows_), 0);
    marked_ = 0;
}

void GlowTiles::Mark(int x0, int y0, int x1, int y1) {
    const int c0 = std::max(x0 / kTileSize, 0), c1 = std::min(x1 / kTileSize, columns_ - 1);
    const int r0 = std::max(y0 / kTileSize, 0), r1 = std::min(y1 / kTileSize, rows_ - 1);
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            uint8_t& m = marks_[size_t(r) * size_t(columns_) + size_t(c)];
            marked_ += m == 0;
            m = 1;
        }
    }
}

bool GlowTiles::AddSphere(const glm::vec3& centre, float radius, float leastRadiusPixels) {
    const glm::vec4 clip = viewProjection_ * glm::vec4(centre, 1);
    // clip.w is the depth in front of the camera.
    if (clip.w <= radius + 1e-3f) {
        if (clip.w <= -radius) return false;
        Mark(0, 0, width_ - 1, height_ - 1);
        return true;
    }
    const float own = radius * focal_ / (clip.w - radius);
    if (own < leastRadiusPixels) return false;
    const float x = (clip.x / clip.w * 0.5f + 0.5f) * float(width_);
    const float y = (clip.y / clip.w * 0.5f + 0.5f) * float(height_);
    const float r = own + reach_;
    if (x + r < 0 || y + r < 0 || x - r >= float(width_) || y - r >= float(height_)) return false;
    if (marked_ < columns_ * rows_) {
        Mark(int(std::floor(x - r)), int(std::floor(y - r)), int(std::ceil(x + r)), int(std::ceil(y + r)));
    }
    return true;
}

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
