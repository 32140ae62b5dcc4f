/*
 * Takes an exclusive, non-blocking flock on a file beside the store and holds it through an open
 * descriptor.
 */
#include "platform/store_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qv {

std::unique_ptr<StoreLock> StoreLock::Take(const std::filesystem::path& storeFile, Outcome& outcome,
                                           std::string& reason) {
    const std::filesystem::path lockFile = storeFile.string() + ".lock";
    // Close-on-exec keeps a program started by the game from inheriting the descriptor and holding
    // the claim after the game ends.
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        outcome = Outcome::Unavailable;
        reason = lockFile.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    int taken;
    while ((taken = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (taken != 0) {
        // Saved first because close may change errno.
        const int error = errno;
        ::close(fd);
        outcome = error == EWOULDBLOCK ? Outcome::InUse : Outcome::Unavailable;
        reason = lockFile.string() + ": " + std::strerror(error);
        return nullptr;
    }
    outcome = Outcome::Held;
    return std::unique_ptr<StoreLock>(new StoreLock(fd));
}

// Closing the descriptor drops the claim. The file stays behind, and its presence alone claims
// nothing.
StoreLock::~StoreLock() { ::close(fd_); }

}  // namespace qv
