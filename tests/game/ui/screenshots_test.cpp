/*
 * Checks that a requested screenshot ends up as a uniquely named PNG in the pictures folder and is
 * reported to the media scanner. A one-pixel renderer supplies the frame and a temporary folder
 * stands for the user's pictures. CaptureScreenshot only takes the request; the file appears after
 * a tick, once the frame has been drawn, so the tests tick before they look for it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "engine/render/render_scene.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/service/media_scanner.hpp"
#include "game/frame/frame_fixture.hpp"
#include "game/ui/take_picture_manager.hpp"

namespace qv::test {
namespace {

// std::tm counts years from 1900 and months from 0, so November 2024 is stored as 124 and 10.
std::tm At(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// Parts are joined unpadded: 3 May 2024, 09:05:07 becomes 2024 5 3 9 5 7. The last pair both give
// 2024111100, which is why saving has to cope with equal names.
TEST(ScreenshotNames, AreTheDateDigitsWithoutLeadingZeros) {
    EXPECT_EQ(TakePictureManager::GetCurTime(At(2024, 11, 12, 10, 30, 5)), "2024111210305");
    EXPECT_EQ(TakePictureManager::GetCurTime(At(2024, 5, 3, 9, 5, 7)), "202453957");
    // Without leading zeros two moments can share their digits.
    EXPECT_EQ(TakePictureManager::GetCurTime(At(2024, 1, 11, 1, 0, 0)),
              TakePictureManager::GetCurTime(At(2024, 11, 1, 1, 0, 0)));
}

// A screen of one red pixel.
class OnePixelRenderer : public NullRenderer {
public:
    bool ReadFrame(Texture& out) override {
        out.width = out.height = 1;
        out.channels = 4;
        out.pixels = {255, 0, 0, 255};
        return true;
    }
};

// The pictures folder is a fresh temporary one; scans are written down.
class TempPictures : public MediaScanner {
public:
    std::filesystem::path folder;
    std::vector<std::string> scanned;
    bool present = true;

    // Gives either the folder or nothing with the reason in why; the last test expects that reason
    // in the log.
    std::optional<std::filesystem::path> PicturesFolder(std::string& why) const override {
        if (present) return folder;
        why = "no pictures folder";
        return std::nullopt;
    }
    // Appends in order of arrival, so the tests can count the scans and know the first.
    void ScanFile(const std::vector<std::string>& paths) override {
        scanned.insert(scanned.end(), paths.begin(), paths.end());
    }
};

class ScreenshotTest : public FrameTest {
protected:
    TempPictures pictures;
    TakePictureManager* manager = nullptr;

    void SetUp() override {
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "qv_pictures_XXXXXX").string();
        // mkdtemp replaces the X's inside the string's own buffer, so pattern holds the real
        // folder name only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        pictures.folder = pattern;
        // Installed by plain pointer to a fixture member, so TearDown takes it out again before
        // the member is destroyed.
        MediaScanner::Install(&pictures);
        RenderScene::Install(engine).SetRenderer(std::make_unique<OnePixelRenderer>());
        GameObject* holder = engine.CreateObject("Pictures");
        manager = holder->AddComponent<TakePictureManager>();
        Tick();
    }
    void TearDown() override {
        MediaScanner::Install(nullptr);
        std::filesystem::remove_all(pictures.folder);
    }
    std::filesystem::path Shots() const { return pictures.folder / "Screenshots"; }
};

TEST_F(ScreenshotTest, TwoPicturesWithTheSameNameBothStay) {
    manager->CaptureScreenshot("Screenshot_2024111210305.png");
    // Both requests wait for the same frame, so the second must not replace the first, either as a
    // pending request or as a file. The third, a frame later, meets two files on disk and gets _3.
    manager->CaptureScreenshot("Screenshot_2024111210305.png");
    EXPECT_FALSE(std::filesystem::exists(Shots())) << "the frame is read once it has been drawn";
    Tick();
    EXPECT_TRUE(std::filesystem::exists(Shots() / "Screenshot_2024111210305.png"));
    EXPECT_TRUE(std::filesystem::exists(Shots() / "Screenshot_2024111210305_2.png"));
    manager->CaptureScreenshot("Screenshot_2024111210305.png");
    Tick();
    EXPECT_TRUE(std::filesystem::exists(Shots() / "Screenshot_2024111210305_3.png"));
    EXPECT_EQ(pictures.scanned.size(), 3u);
    EXPECT_EQ(pictures.scanned.front(), (Shots() / "Screenshot_2024111210305.png").string());
}

TEST_F(ScreenshotTest, AGeneratedNameIsTheMomentsDigits) {
    // An empty name asks for one made from the current time, which the test cannot know, so just
    // the two ends of the name are checked.
    manager->CaptureScreenshot("");
    Tick();
    ASSERT_EQ(pictures.scanned.size(), 1u);
    const std::string name = std::filesystem::path(pictures.scanned[0]).filename().string();
    EXPECT_TRUE(name.starts_with("Screenshot_")) << name;
    EXPECT_TRUE(name.ends_with(".png")) << name;
}

TEST_F(ScreenshotTest, WithoutAPicturesFolderNothingIsWrittenAndTheLogSaysWhy) {
    pictures.present = false;
    manager->CaptureScreenshot("");
    Tick();
    EXPECT_FALSE(std::filesystem::exists(Shots()));
    EXPECT_TRUE(pictures.scanned.empty());
    bool told = false;
    // The reason is searched for within the lines, as other messages may be logged too.
    for (const std::string& line : logs) told = told || line.find("screenshot not saved: no pictures folder") != std::string::npos;
    EXPECT_TRUE(told);
}

}  // namespace
}  // namespace qv::test
