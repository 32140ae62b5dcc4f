#pragma once
#include <optional>
#include <string>

namespace qv {

struct FontFile {
    std::string path;
    int faceIndex = 0;  // within a collection (.ttc)
    std::string family;
    bool coversCjk = false;  // both simplified and traditional ideographs
};

// Asks fontconfig for a font that covers English and both Chinese scripts ("Noto Sans CJK SC"
// first, then any font with the ideographs), else any sans-serif font; nothing when the system has
// no font at all.
std::optional<FontFile> LocateUiFont();

}  // namespace qv
