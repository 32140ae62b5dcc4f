#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/memory_store.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace qv {

// The store kept in an SQLite database: one table of (key, type, value). Every value is read
// into memory at open; Save writes the changes since the last save in one transaction, in WAL
// mode, so a crash or a killed process leaves the last complete save and never part of one.
class SqliteStore final : public MemoryStore {
public:
    // Opens the store file at path, creating it if missing. A file that is not a sound store
    // (garbage, truncated, another program's database) is moved aside as
    // "<name>.corrupt-<UTC time>", never deleted, and a fresh store takes its place; that is
    // reported in one log line. Returns null, also reported in one line, when no store can be
    // kept at path at all (an unwritable folder, a file held locked by another running copy).
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& path);

    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;
    ~SqliteStore() override;

    bool Save() override;

    const std::filesystem::path& path() const { return path_; }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    SqliteStore(std::filesystem::path path, sqlite3* db);
    // Reads every value and prepares the save statements; an SQLite result code.
    int Load(std::string& error);
    bool WriteChanges(std::string& error);
    // Steps a statement that returns no rows; an SQLite result code.
    int Run(const Statement& statement);

    std::filesystem::path path_;
    sqlite3* db_;
    // Prepared once: a save (made at every pickup) parses no SQL.
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement upsert_;
    Statement remove_;
    // A failing save is reported once, not at every retry, until a save succeeds again.
    bool saveFailing_ = false;
};

}  // namespace qv
