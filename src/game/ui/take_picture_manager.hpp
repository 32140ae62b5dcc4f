#pragma once
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/frame/singletons.hpp"

namespace qv {

// Screenshots into the platform's shared pictures folder, in "Screenshots/", each announced to
// the media scanner. F12 takes one, as does the picture area of the play screen.
class TakePictureManager : public Singleton<TakePictureManager> {
public:

    // Saves the screen under name, or under "Screenshot_" + GetCurTime() + ".png" when it is empty.
    void CaptureScreenshot(const std::string& name);
    // The local date and time as year, month, day, hour, minute and second in decimal, one after
    // another with no separators or leading zeros: 9:05:07 on 3 May 2024 gives "202453957".
    static std::string GetCurTime();
    static std::string GetCurTime(const std::tm& local);
    // Reads the screen once the frame has been drawn and writes it as PNG.
    void CutImage(const std::string& name);
    void ScanFile(const std::vector<std::string>& path);

    // name in folder, or with "_2", "_3"... before its ".png" when a file of that name is there:
    // two pictures in the same second both stay.
    static std::filesystem::path FreeName(const std::filesystem::path& folder, const std::string& name);

    void Update() override;

private:
    void WritePending();
    void Write(const std::string& name);

    std::vector<std::string> pending_;
};

}  // namespace qv
