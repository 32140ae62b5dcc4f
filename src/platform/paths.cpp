/*
 * Works out where the game's data lives from the environment, creates that folder on request and
 * names the store file in it.
 */
#include "platform/paths.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/log.hpp"

namespace qv {

namespace {
std::filesystem::path HomeDir() {
    // An empty HOME counts as unset. The password database is asked next, and the current folder
    // is the last resort.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::current_path();
}
}  // namespace

std::filesystem::path DefaultDataDir() {
    // XDG ignores a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        std::filesystem::path base = xdg;
        if (base.is_absolute()) return base / "quelvar";
    }
    return HomeDir() / ".local" / "share" / "quelvar";
}

bool EnsureDataDir(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // ec is empty when the call saw no error, so the folder check supplies the other reason:
    // something that is not a folder has the name.
    if (ec || !std::filesystem::is_directory(dir)) {
        Log::Error("data folder " + dir.string() + " cannot be created (" +
                   (ec ? ec.message() : std::string("a file of that name is in the way")) + ")");
        return false;
    }
    return true;
}

std::filesystem::path StoreFile(const std::filesystem::path& dataDir) { return dataDir / "quelvar.db"; }

}  // namespace qv
