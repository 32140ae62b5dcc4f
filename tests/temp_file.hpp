#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

namespace qv::test {

// A file name in the temporary folder that no other test process uses: ctest runs tests, and the
// parameters of one test, side by side.
inline std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("qv_" + std::to_string(::getpid()) + "_" + name);
}

}  // namespace qv::test
