#pragma once
#include <filesystem>

namespace qv {

// The folder the game keeps its files in: $XDG_DATA_HOME/quelvar, else
// ~/.local/share/quelvar. Not created here.
std::filesystem::path DefaultDataDir();

// Creates the folder and its parents if missing; false, with the reason logged, if it cannot.
bool EnsureDataDir(const std::filesystem::path& dir);

// The store file inside a data folder.
std::filesystem::path StoreFile(const std::filesystem::path& dataDir);

}  // namespace qv
