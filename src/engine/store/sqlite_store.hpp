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
    // Opens the store file at path, creating it if missing. A damaged store (garbage, truncated,
    // a broken index) is moved aside as "<name>.corrupt-<UTC time>", never deleted, and a fresh
    // store takes its place holding every key that could still be read from it. A database of
    // another program (no table of ours) is moved aside untouched as "<name>.foreign-<UTC time>"
    // and a fresh store started. A store that cannot be written (a read-only file or folder) is
    // read as a copy (see OpenCopy). One that cannot be opened for writing for now (a full disk)
    // is read as a copy whose saves keep trying the file. Each is reported in one log line.
    // Returns null, also reported in one line, when no store can be kept at path at all.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& path);

    // The values of the store at path, read without writing anything to it; saves keep nothing.
    // For a run that must leave the file alone (another running copy holds it, or it cannot be
    // written). A missing file reads as an empty store; null, reported, when it cannot be read.
    static std::unique_ptr<SqliteStore> OpenCopy(const std::filesystem::path& path);

    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;
    ~SqliteStore() override;

    bool Save() override;

    const std::filesystem::path& path() const { return path_; }
    // Not connected to the file: a copy, whose saves write nothing, or a store that could not be
    // opened for writing (a full disk), whose saves try the file again until one succeeds.
    bool readOnly() const { return db_ == nullptr; }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    // What opening a file found.
    enum class Verdict { Ours, Damaged, Foreign, ReadOnly, Failed };

    SqliteStore(std::filesystem::path path, sqlite3* db);
    // Opens path for writing and loads it; null when the file cannot be opened at all.
    static std::unique_ptr<SqliteStore> Attempt(const std::filesystem::path& path, Verdict& verdict,
                                                std::string& error);
    // Checks the file and prepares the save statements.
    Verdict Load(std::string& error);
    static Verdict VerdictOf(int code);
    // Connects a store that could not be opened for writing; false with the reason.
    bool Reconnect(std::string& error);
    // Every row of our table that can still be read, into memory; an SQLite result code. A
    // damaged file stops the reading at the damage: the rows before it are kept.
    int ReadValues(std::string& error);
    // The values read so far, as changes, into another store.
    void CopyValuesTo(MemoryStore& other) const;
    // Lets go of the file; the values stay in memory.
    void Close();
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
    bool retryOpen_ = false;  // not connected, but the changes are meant for the file
};

}  // namespace qv
