/*
 * Replaces a file's content through POSIX calls, by a route chosen from what already sits at the
 * path. Both routes hand their open descriptor to one helper, which closes it whether the writing
 * succeeds or fails. Failures return false with the system's text in error, which success leaves
 * untouched.
 */
#include "engine/core/file_write.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace qv {

namespace {

// Writes every byte to the descriptor and closes it; false with the reason.
bool WriteAndClose(int fd, std::string_view bytes, std::string& error) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so it is reported as a full disk instead of
            // being retried forever.
            error = std::strerror(n < 0 ? errno : ENOSPC);
            ::close(fd);
            return false;
        }
        // A write may take only part: if 4 of 10 bytes went out, the loop continues with the last
        // 6.
        bytes.remove_prefix(size_t(n));
    }
    if (::close(fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    std::error_code ec;
    // Does not follow a symlink, so a link to a regular file still takes the in-place branch.
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0) {
            error = std::strerror(errno);
            return false;
        }
        return WriteAndClose(fd, bytes, error);
    }

    const std::filesystem::path partial = file.string() + ".partial";
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    if (!WriteAndClose(fd, bytes, error)) {
        std::filesystem::remove(partial, ec);
        return false;
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        // Read before the cleanup below, which overwrites ec.
        error = ec.message();
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

}  // namespace qv
