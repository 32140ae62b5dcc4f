/*
 * Checks which folder the scanner picks for pictures and what reason it gives when there is none.
 * Each test gets its own temporary home and a map that stands in for the environment, so the
 * user's real folders play no part. Folder() builds a new scanner for each call, so changes to the
 * map or the disk count at once.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/service/desktop_media_scanner.hpp"

namespace qv::test {
namespace {

class PicturesFolderTest : public ::testing::Test {
protected:
    std::filesystem::path home;
    std::map<std::string, std::string> env;

    void SetUp() override {
        // mkdtemp replaces the six X's in place, so pattern holds the real folder name afterwards.
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "qv_home_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        home = pattern;
        env["HOME"] = home.string();
    }
    void TearDown() override { std::filesystem::remove_all(home); }

    std::optional<std::filesystem::path> Folder(std::string& why) const {
        const DesktopMediaScanner scanner([this](const char* name) -> const char* {
            const auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        });
        return scanner.PicturesFolder(why);
    }
};

TEST_F(PicturesFolderTest, AHomeWithoutAPicturesFolderHasNone) {
    std::string why;
    EXPECT_FALSE(Folder(why));
    EXPECT_NE(why.find("does not exist"), std::string::npos) << why;
    env.erase("HOME");
    EXPECT_FALSE(Folder(why));
    EXPECT_NE(why.find("no home folder"), std::string::npos) << why;
}

TEST_F(PicturesFolderTest, TheVariableThenTheUserDirsThenHomePictures) {
    std::string why;
    std::filesystem::create_directories(home / "Pictures");
    EXPECT_EQ(Folder(why), home / "Pictures");

    std::filesystem::create_directories(home / ".config");
    std::filesystem::create_directories(home / "Bilder");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Folder() reads it. "Pictures" still exists, so getting "Bilder" proves the order.
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(Folder(why), home / "Bilder");

    std::filesystem::create_directories(home / "shots");
    env["XDG_PICTURES_DIR"] = (home / "shots").string();
    EXPECT_EQ(Folder(why), home / "shots");
}

}  // namespace
}  // namespace qv::test
