/*
 * Finds the user's pictures folder by trying the environment, then the desktop's user-dirs.dirs
 * file, then a default under the home folder. The first source that yields a path decides: if that
 * path is not a folder, the search fails instead of trying the next one.
 */
#include "platform/service/desktop_media_scanner.hpp"

#include <cstdlib>
#include <fstream>
#include <string_view>

#include "engine/core/log.hpp"

namespace qv {

namespace {

// "$HOME/x" or "/x" from a user-dirs.dirs value; nothing for any other form.
std::optional<std::filesystem::path> UserDirValue(std::string_view value, const char* home) {
    // The size check keeps a lone quote from passing as both the opening and the closing one.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
    value = value.substr(1, value.size() - 2);
    constexpr std::string_view kHome = "$HOME";
    if (value.starts_with(kHome)) {
        if (!home) return std::nullopt;
        // relative_path drops the leading slash, since joining an absolute path would replace the
        // home folder. With home /home/player, "$HOME/Photos" gives /home/player/Photos.
        return std::filesystem::path(home) / std::filesystem::path(value.substr(kHome.size())).relative_path();
    }
    if (value.starts_with('/')) return std::filesystem::path(value);
    return std::nullopt;
}

std::optional<std::filesystem::path> FromUserDirs(const std::filesystem::path& file, const char* home) {
    std::ifstream in(file);
    std::string line;
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    while (std::getline(in, line)) {
        // The first matching line settles it, even when its value has a form that UserDirValue
        // refuses.
        if (std::string_view(line).starts_with(kKey)) return UserDirValue(std::string_view(line).substr(kKey.size()), home);
    }
    return std::nullopt;
}

}  // namespace

// An empty function, the default argument, is replaced by the process's own environment.
DesktopMediaScanner::DesktopMediaScanner(Environment env)
    : env_(env ? std::move(env) : Environment([](const char* name) { return std::getenv(name); })) {}

// why is written only when nothing is returned.
std::optional<std::filesystem::path> DesktopMediaScanner::PicturesFolder(std::string& why) const {
    const char* home = env_("HOME");
    std::optional<std::filesystem::path> folder;
    if (const char* xdg = env_("XDG_PICTURES_DIR"); xdg && *xdg) folder = std::filesystem::path(xdg);
    if (!folder) {
        const char* config = env_("XDG_CONFIG_HOME");
        const std::filesystem::path configDir =
            config && *config ? std::filesystem::path(config)
                              : (home && *home ? std::filesystem::path(home) / ".config" : std::filesystem::path());
        if (!configDir.empty()) folder = FromUserDirs(configDir / "user-dirs.dirs", home);
    }
    if (!folder) {
        if (!home || !*home) {
            why = "there is no home folder (HOME is not set) and no XDG_PICTURES_DIR";
            return std::nullopt;
        }
        folder = std::filesystem::path(home) / "Pictures";
    }
    std::error_code ec;
    // With ec passed, a folder that cannot be examined counts as missing instead of throwing.
    if (!std::filesystem::is_directory(*folder, ec)) {
        why = "the pictures folder " + folder->string() + " does not exist";
        return std::nullopt;
    }
    return folder;
}

void DesktopMediaScanner::ScanFile(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) Log::Info("media scanner: " + path);
}

}  // namespace qv
