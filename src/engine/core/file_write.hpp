#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

// Writes bytes as the whole new content of file, checking every write and the close, so a full
// disk is a failure and not a short file. A missing or regular file is replaced by renaming a
// finished copy over it, so a reader never sees half of it; anything else that exists (a device,
// a pipe, a symlink) is written in place, so it stays what it is. False with the reason in error.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string& error);

}  // namespace qv
