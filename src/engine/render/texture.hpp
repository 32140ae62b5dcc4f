#pragma once
#include <cstdint>
#include <vector>

namespace qv {

// Pixels kept on the CPU side; a renderer uploads them again whenever `version` moves on.
struct Texture {
    int width = 0;
    int height = 0;
    int channels = 4;  // 1 (alpha/coverage, as a font atlas) or 4 (RGBA)
    std::vector<uint8_t> pixels;
    uint64_t version = 1;
    bool linearFilter = true;
};

}  // namespace qv
