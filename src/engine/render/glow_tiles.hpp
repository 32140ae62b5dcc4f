#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace qv {

// The part of the screen a frame's glow can reach, in square tiles: each emissive thing marks
// the tiles under its bounds widened by the blur's reach, and the marks come out as rectangles
// (runs of tiles along a row), so laying the glow on the screen shades only where there is some.
// A software rasteriser pays for every pixel a full-screen pass touches.
class GlowTiles {
public:
    static constexpr int kTileSize = 64;

    // focalPixels: the projection's scale in pixels at unit depth (projection[1][1] * height / 2).
    void Begin(int width, int height, const glm::mat4& viewProjection, float focalPixels, float reachPixels);
    // A sphere in the world; one that reaches behind the camera marks the whole screen. False,
    // and nothing marked, when it is off the screen or less than leastRadiusPixels in radius on
    // it: a speck's light spread over the blur's reach is too faint to see.
    bool AddSphere(const glm::vec3& centre, float radius, float leastRadiusPixels = 0);
    // Whether a sphere's pixels fall on a tile under a glowing thing's own (not widened by the
    // reach): only there can it hide some of the glow.
    bool Touches(const glm::vec3& centre, float radius) const;

    // Pixel rectangles (x0, y0, x1, y1), from the bottom left as GL's window coordinates are,
    // clipped to the screen.
    const std::vector<glm::ivec4>& Rects();
    bool empty() const { return marked_ == 0; }

private:
    // The pixel box a sphere covers widened by `widen`, (x0, y0, x1, y1) clamped to nothing
    // outside the screen's tiles; the whole screen when it reaches round the camera, nothing when
    // it is off the screen or under leastRadiusPixels.
    std::optional<glm::ivec4> TileBox(const glm::vec3& centre, float radius, float widen, float leastRadiusPixels) const;
    static void Mark(std::vector<uint8_t>& marks, int columns, const glm::ivec4& tiles, int* count);

    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    glm::mat4 viewProjection_{1.0f};
    float focal_ = 1, reach_ = 0;
    std::vector<uint8_t> marks_;
    int marked_ = 0;
    std::vector<uint8_t> sources_;  // the tiles under the glowing things themselves
    std::vector<glm::ivec4> rects_;
};

}  // namespace qv
