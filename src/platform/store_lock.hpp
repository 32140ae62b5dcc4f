#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace qv {

// Claims a store file for one running copy of the game, for as long as the lock lives: a second
// copy on the same data folder finds it taken and must not write the store. The claim is an
// flock on "<store>.lock" beside it, so the system drops it when the holder dies, even by a kill.
class StoreLock {
public:
    enum class Outcome {
        Held,        // the store is ours
        InUse,       // another running copy holds it
        Unavailable  // no lock file can be made here (a read-only folder); reason says why
    };

    // The lock, held, when the outcome is Held; null otherwise.
    static std::unique_ptr<StoreLock> Take(const std::filesystem::path& storeFile, Outcome& outcome,
                                           std::string& reason);

    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    ~StoreLock();

private:
    explicit StoreLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace qv
