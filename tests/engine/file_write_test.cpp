/*
 * Writes whole files to real paths and looks at what is on disk afterwards: regular files in a
 * fresh temporary directory, a symlink, and two device nodes. Failures are judged by the false
 * result together with the text left in the error string. It relies on POSIX mkdtemp and on
 * /dev/full, so it is meant for Linux.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/file_write.hpp"
#include "engine/render/png_file.hpp"
#include "engine/render/texture.hpp"

namespace qv {
namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class FileWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "qv_write_XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and dir_ may
        // be set only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(FileWriteTest, ARegularFileIsReplacedWholeAndNothingIsLeftBeside) {
    const auto file = dir_ / "out.json";
    std::string error;
    ASSERT_TRUE(WriteWholeFile(file, "first", error)) << error;
    ASSERT_TRUE(WriteWholeFile(file, "second", error)) << error;
    EXPECT_EQ(Contents(file), "second");
    // A single directory entry shows that neither write left a temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
    // The parent directory does not exist, and the writer reports that instead of creating it.
    EXPECT_FALSE(WriteWholeFile(dir_ / "missing" / "out.json", "x", error));
    EXPECT_FALSE(error.empty());
}

// A symlink stays a link to the file it names, and a device stays a device.
TEST_F(FileWriteTest, WhatIsNotARegularFileIsWrittenInPlace) {
    const auto target = dir_ / "target.json";
    const auto link = dir_ / "link.json";
    { std::ofstream(target) << "old"; }
    std::filesystem::create_symlink(target, link);
    std::string error;
    ASSERT_TRUE(WriteWholeFile(link, "new", error)) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Contents(target), "new");

    ASSERT_TRUE(WriteWholeFile("/dev/null", "anything", error)) << error;
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

TEST_F(FileWriteTest, AFullDeviceIsAFailureNotASuccess) {
    std::string error;
    // /dev/full can be opened but refuses the bytes, so the error may first show when buffered
    // output is flushed.
    EXPECT_FALSE(WriteWholeFile("/dev/full", "bytes", error));
    EXPECT_NE(error.find("No space"), std::string::npos) << error;

    Texture picture;
    picture.width = 2;
    picture.height = 2;
    picture.channels = 4;
    // 2 x 2 pixels with 4 channels need 16 bytes.
    picture.pixels.assign(16, 200);
    error.clear();
    EXPECT_FALSE(WritePng("/dev/full", picture, error));
    EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

}  // namespace
}  // namespace qv
