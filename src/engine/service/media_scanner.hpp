#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// The platform's shared pictures folder and its media scanner, which adds a written picture to
// the gallery. The platform layer supplies them; until then there is no folder to write to.
class MediaScanner {
public:
    virtual ~MediaScanner() = default;
    // The shared pictures folder, or nothing with the reason in why.
    virtual std::optional<std::filesystem::path> PicturesFolder(std::string& why) const = 0;
    virtual void ScanFile(const std::vector<std::string>& paths) = 0;

    // The installed scanner, or the null one.
    static MediaScanner& Get();
    // Installs scanner (null puts the null one back); the caller keeps it alive while installed.
    static void Install(MediaScanner* scanner);
};

class NullMediaScanner : public MediaScanner {
public:
    std::optional<std::filesystem::path> PicturesFolder(std::string& why) const override {
        why = "this platform has no shared pictures folder";
        return std::nullopt;
    }
    void ScanFile(const std::vector<std::string>&) override {}
};

}  // namespace qv
