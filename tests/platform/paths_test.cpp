/*
 * Checks where the data folder is placed and how it is created. The path test varies HOME and
 * XDG_DATA_HOME through scoped overrides, as the lookup depends on process-wide state; the folder
 * test works in a fresh temporary directory and counts logged errors.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/log.hpp"
#include "platform/paths.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string because the setenv or unsetenv below may invalidate getenv's
        // pointer. No value stays distinct from an empty one, so the destructor knows whether to
        // unset.
        if (const char* old = getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Not copied: the name must outlive this object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PathsTest, TheDataFolderFollowsXdgDataHomeElseTheHomeFolder) {
    ScopedEnv home("HOME", "/home/pilot");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(DefaultDataDir(), fs::path("/data/xdg/quelvar"));
    }
    for (const char* ignored : {"", "relative/dir"}) {
        ScopedEnv xdg("XDG_DATA_HOME", ignored);
        EXPECT_EQ(DefaultDataDir(), fs::path("/home/pilot/.local/share/quelvar")) << '"' << ignored << '"';
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DefaultDataDir(), fs::path("/home/pilot/.local/share/quelvar"));
    EXPECT_EQ(StoreFile("/d"), fs::path("/d/quelvar.db"));
}

TEST(PathsTest, EnsureDataDirMakesTheFoldersOrSaysWhyNot) {
    std::string pattern = (fs::path(::testing::TempDir()) / "qv_paths_XXXXXX").string();
    // mkdtemp overwrites the X's in place, so root can only be taken from the string afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    int errors = 0;
    const int sink = Log::AddSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });

    EXPECT_TRUE(EnsureDataDir(root / "a" / "b" / "quelvar"));
    EXPECT_TRUE(fs::is_directory(root / "a" / "b" / "quelvar"));
    EXPECT_TRUE(EnsureDataDir(root / "a" / "b" / "quelvar")) << "an existing folder is fine";
    std::ofstream(root / "file") << "x";
    EXPECT_FALSE(EnsureDataDir(root / "file"));
    // Only the path occupied by a regular file logs an error; creating and reusing a folder log
    // none.
    EXPECT_EQ(errors, 1);

    Log::RemoveSink(sink);
    fs::remove_all(root);
}

}  // namespace
}  // namespace qv
