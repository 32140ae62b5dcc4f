#pragma once
#include <filesystem>
#include <string>

namespace qv {

struct Texture;

// Writes an 8-bit picture (1 or 4 channels, rows from the top) as PNG. False, with the reason
// in error, when the picture is empty or the file cannot be written.
bool WritePng(const std::filesystem::path& file, const Texture& picture, std::string& error);

}  // namespace qv
