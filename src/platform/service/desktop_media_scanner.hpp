#pragma once
#include <functional>

#include "engine/service/media_scanner.hpp"

namespace qv {

// The desktop's pictures folder: $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config without it), else ~/Pictures. It must exist. The
// desktop has no gallery to tell: a scan only logs the paths.
class DesktopMediaScanner : public MediaScanner {
public:
    // The environment as the scanner reads it (the process's own by default).
    using Environment = std::function<const char*(const char*)>;
    explicit DesktopMediaScanner(Environment env = nullptr);

    std::optional<std::filesystem::path> PicturesFolder(std::string& why) const override;
    void ScanFile(const std::vector<std::string>& paths) override;

private:
    Environment env_;
};

}  // namespace qv
