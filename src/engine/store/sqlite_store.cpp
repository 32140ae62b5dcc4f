/*
 * Keeps a MemoryStore in step with a kv table in one SQLite file. Open tries the file with
 * Attempt, where Load checks it and prepares the statements and ReadValues fills the memory; the
 * verdict then decides whether to use it, work from a copy in memory, or move the file aside and
 * start afresh. Getters and setters touch memory alone, while Save writes the pending changes in
 * one transaction and forgets them only after the commit. A copy has no connection, and retryOpen_
 * decides whether its saves try to get one.
 */
#include "engine/store/sqlite_store.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <system_error>
#include <utility>

#include "engine/core/log.hpp"

namespace qv {

namespace {

// Long enough to outlast another running copy's save, short enough not to stall start-up.
constexpr int kBusyTimeoutMs = 2000;

// Call it before anything else uses the connection, since SQLite keeps only the latest message.
// With no connection the text comes from the code alone.
std::string Describe(sqlite3* db, int code) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return text.empty() ? sqlite3_errstr(code) : text;
}

int Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    // SQLite allocates the message, so it is copied before being freed; freeing null does nothing,
    // and error is left alone on success.
    if (code != SQLITE_OK) error = message ? message : sqlite3_errstr(code);
    sqlite3_free(message);
    return code;
}

// The integrity check answers in lines ("*** in database main ***", then the faults); the log
// wants one line.
std::string OneLine(std::string_view report) {
    std::string out;
    while (!report.empty()) {
        // The last line may have no newline: find then gives npos, min takes the rest, and the
        // capped remove_prefix stops at the end. A "***" heading followed by the lines "A" and "B"
        // comes out as "A; B".
        const size_t end = std::min(report.find('\n'), report.size());
        const std::string_view line = report.substr(0, end);
        report.remove_prefix(std::min(end + 1, report.size()));
        if (line.empty() || line.starts_with("***")) continue;
        if (!out.empty()) out += "; ";
        out += line;
    }
    return out.empty() ? "integrity check failed" : out;
}

// What a failing SQLite call says about the file behind it.
bool IsNotAStore(int code) {
    // The low byte of an extended code is the primary one: 779 (SQLITE_CORRUPT_INDEX) & 0xff = 11,
    // SQLITE_CORRUPT. SQLITE_ERROR counts because preparing a statement against a kv table without
    // our columns gives it.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}
bool IsReadOnly(int code) {
    // With SQLITE_CANTOPEN in this group, a path in a missing folder ends as a store that starts
    // empty and saves nothing.
    const int primary = code & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

// The path as an SQLite URI: the characters a URI gives a meaning to are escaped.
std::string FileUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (const char c : path.string()) {
        // Escaping % itself keeps a name such as "a%20b" from being decoded; # is 0x23, so "a#b"
        // becomes "a%23b".
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(c >> 4) & 0xf];
            uri += kHex[c & 0xf];
        } else {
            uri += c;
        }
    }
    return uri;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    // Eight digits, a hyphen and six digits: names stamped this way sort by time and hold no
    // colon.
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// "<name>.<why>-<time>", with a counter should that name be taken already.
std::filesystem::path AsideName(const std::filesystem::path& path, std::string_view why) {
    const std::string base = path.string() + "." + std::string(why) + "-" + UtcStamp();
    std::filesystem::path candidate = base;
    // The -wal name is tested as well because MoveAside renames the journal to it, which could
    // replace a file already there. The names tried are base, base-2, base-3 and so on.
    for (int n = 2; std::filesystem::exists(candidate) || std::filesystem::exists(candidate.string() + "-wal"); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

// Moves the file and the journals that belong to it out of the way.
bool MoveAside(const std::filesystem::path& path, const std::filesystem::path& aside, std::string& error) {
    std::error_code ec;
    // The database goes first: if this fails, nothing has moved yet.
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // SQLite finds these files by the database's name plus the suffix. Moved along, they still
    // serve the old file; left behind, they could be taken for the fresh one's.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path journal = path.string() + suffix;
        if (std::filesystem::exists(journal, ec)) std::filesystem::rename(journal, aside.string() + suffix, ec);
    }
    return true;
}

// A read-write connection to the file, made if missing; null with the reason when it cannot be had.
sqlite3* OpenForWriting(const std::filesystem::path& path, int& code, std::string& error) {
    sqlite3* db = nullptr;
    code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) return db;
    error = Describe(db, code);
    // A failed open usually still hands back a connection, which carries the message, so it is
    // closed only after Describe.
    sqlite3_close(db);
    return nullptr;
}

}  // namespace

void SqliteStore::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStore::SqliteStore(std::filesystem::path path, sqlite3* db) : path_(std::move(path)), db_(db) {}

SqliteStore::~SqliteStore() { Close(); }

void SqliteStore::Close() {
    // Statements go first: sqlite3_close refuses a connection that still has one. Closing null
    // does nothing, so the destructor may follow an explicit Close.
    for (Statement* s : {&begin_, &commit_, &rollback_, &upsert_, &remove_}) s->reset();
    sqlite3_close(db_);
    db_ = nullptr;
}

// The checks for damage, another owner and write protection come before the first change to the
// file. On Verdict::Ours all five statements are ready; on any other verdict some may be, and
// Close releases them. Reading the values is left to the caller, so Reconnect can run this without
// touching those in memory.
SqliteStore::Verdict SqliteStore::Load(std::string& error) {
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    auto single = [&](const char* sql, auto&& row) -> int {
        sqlite3_stmt* raw = nullptr;
        int code = sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr);
        Statement statement(raw);
        if (code == SQLITE_OK) code = sqlite3_step(statement.get());
        if (code == SQLITE_ROW) {
            row(statement.get());
            return SQLITE_OK;
        }
        // A query that gives no row arrives here with SQLITE_DONE, which is not zero, so callers
        // treat it as a failure.
        error = Describe(db_, code);
        return code;
    };

    // A file of garbage fails here, on the first read of its header.
    std::string verdict;
    if (int code = single("PRAGMA quick_check(1)", [&](sqlite3_stmt* row) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
            // Copied inside the callback because the column's text is gone once the statement is
            // finalized.
            verdict = text ? text : "";
        })) {
        return VerdictOf(code);
    }
    if (verdict != "ok") {
        error = OneLine(verdict);
        return Verdict::Damaged;
    }
    // Another program's database is not ours to change, not even by adding our table to it.
    int tables = 0;
    bool ours = false;
    if (int code = single("SELECT count(*), count(*) FILTER (WHERE name = 'kv')"
                          " FROM sqlite_schema WHERE type = 'table'",
                          [&](sqlite3_stmt* row) {
                              tables = sqlite3_column_int(row, 0);
                              ours = sqlite3_column_int(row, 1) > 0;
                          })) {
        return VerdictOf(code);
    }
    // No tables at all means a new file and passes; three tables with kv among them are ours,
    // three without it are foreign.
    if (tables > 0 && !ours) {
        error = "no table of ours among its " + std::to_string(tables);
        return Verdict::Foreign;
    }
    // SQLite opens a write-protected file for reading even when asked for read-write, so a
    // successful open does not prove that saves can work.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        error = "the file is read-only";
        return Verdict::ReadOnly;
    }

    // WAL mode is recorded in the file, but synchronous belongs to the connection and has to be
    // set at each open. NORMAL with WAL may lose the last commits in a power cut, yet leaves the
    // database consistent.
    if (int code = Exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", error)) return VerdictOf(code);
    // The value column declares no type, so SQLite keeps the kind that was bound: 1.0 stays a
    // float, and ReadValues can check it against the type column. The names in the CHECK must
    // match those of TypeName.
    if (int code = Exec(db_,
                        "CREATE TABLE IF NOT EXISTS kv ("
                        " key TEXT PRIMARY KEY NOT NULL,"
                        " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
                        " value NOT NULL)",
                        error)) {
        return VerdictOf(code);
    }

    auto prepare = [&](const char* sql, Statement& out) {
        sqlite3_stmt* raw = nullptr;
        const int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        out.reset(raw);
        if (code != SQLITE_OK) error = Describe(db_, code);
        return code;
    };
    // These fail on a table of the same name that is not ours.
    if (int code = prepare("INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3)"
                           " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           upsert_)) {
        return VerdictOf(code);
    }
    if (int code = prepare("DELETE FROM kv WHERE key = ?1", remove_)) return VerdictOf(code);
    // IMMEDIATE takes the write lock at the start, so another copy's save is waited for here and
    // not met halfway through the changes.
    if (int code = prepare("BEGIN IMMEDIATE", begin_)) return VerdictOf(code);
    if (int code = prepare("COMMIT", commit_)) return VerdictOf(code);
    if (int code = prepare("ROLLBACK", rollback_)) return VerdictOf(code);
    return Verdict::Ours;
}

// Codes in neither group, such as SQLITE_BUSY and SQLITE_FULL, give Failed: the trouble may pass,
// so Open lets later saves try again.
SqliteStore::Verdict SqliteStore::VerdictOf(int code) {
    return IsNotAStore(code) ? Verdict::Damaged : IsReadOnly(code) ? Verdict::ReadOnly : Verdict::Failed;
}

// Returns SQLITE_OK or the code that ended the read. Rows read before an error stay in memory,
// which is how Open salvages a damaged store and OpenCopy accepts part of one.
int SqliteStore::ReadValues(std::string& error) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM kv", -1, &raw, nullptr);
    Statement select(raw);
    if (code != SQLITE_OK) {
        error = Describe(db_, code);
        return code;
    }
    int skipped = 0;
    int saturated = 0;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        // A table written by hand may hold nulls where ours never does.
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        const auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        if (!keyText || !typeText) {
            ++skipped;
            continue;
        }
        // The byte count keeps a key with a zero byte in it whole.
        std::string key(keyText, size_t(sqlite3_column_bytes(row, 0)));
        const std::string_view type = typeText;
        const int valueType = sqlite3_column_type(row, 2);
        if (type == "int" && valueType == SQLITE_INTEGER) {
            // A count beyond the int range is read as the most an int holds, not lost.
            const sqlite3_int64 v = sqlite3_column_int64(row, 2);
            // 3000000000 is read as 2147483647 and counted. LoadValue leaves it unmarked, so the
            // file keeps the larger number until the key is changed.
            saturated += v < INT_MIN || v > INT_MAX;
            LoadValue(std::move(key), int(std::clamp<sqlite3_int64>(v, INT_MIN, INT_MAX)));
            continue;
        } else if (type == "float" && (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)) {
            LoadValue(std::move(key), float(sqlite3_column_double(row, 2)));
            continue;
        } else if (type == "string" && valueType == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            LoadValue(std::move(key), std::string(text, size_t(sqlite3_column_bytes(row, 2))));
            continue;
        }
        // A row whose value does not fit its type stays in the file: getters return their
        // fallback, and setting the key replaces it.
        ++skipped;
    }
    if (skipped > 0) {
        Log::Warning("store " + path_.string() + ": skipped " + std::to_string(skipped) +
                     " entries that are not a key with a value of its type");
    }
    if (saturated > 0) {
        Log::Warning("store " + path_.string() + ": read " + std::to_string(saturated) +
                     " integers beyond the int range as the nearest int");
    }
    if (code != SQLITE_DONE) {
        error = Describe(db_, code);
        return code;
    }
    return SQLITE_OK;
}

// Uses the setters and not LoadValue, so the values count as changes in the other store and its
// next Save writes them.
void SqliteStore::CopyValuesTo(MemoryStore& other) const {
    ForEachValue([&other](const std::string& key, const Value& value) {
        if (const int* i = std::get_if<int>(&value)) other.SetInt(key, *i);
        else if (const float* f = std::get_if<float>(&value)) other.SetFloat(key, *f);
        else other.SetString(key, std::get<std::string>(value));
    });
}

std::unique_ptr<SqliteStore> SqliteStore::Attempt(const std::filesystem::path& path, Verdict& verdict,
                                                  std::string& error) {
    int code = SQLITE_OK;
    sqlite3* db = OpenForWriting(path, code, error);
    if (!db) {
        // Null comes back only with these two verdicts, so after Damaged or Foreign, Open has a
        // store it can read from and close.
        verdict = IsReadOnly(code) ? Verdict::ReadOnly : Verdict::Failed;
        return nullptr;
    }
    std::unique_ptr<SqliteStore> store(new SqliteStore(path, db));
    verdict = store->Load(error);
    if (verdict == Verdict::Ours) {
        // A file that passed Load can still fail here, and then the verdict is no longer Ours.
        if (int code = store->ReadValues(error)) verdict = VerdictOf(code);
    }
    return store;
}

std::unique_ptr<SqliteStore> SqliteStore::OpenCopy(const std::filesystem::path& path) {
    std::error_code ec;
    // No file yet means no progress to show: an empty store with no connection.
    if (!std::filesystem::exists(path, ec)) return std::unique_ptr<SqliteStore>(new SqliteStore(path, nullptr));
    // Read-only, or, in a folder where not even the log's index can be made, as a file that
    // nothing else changes meanwhile.
    std::string error;
    for (const std::string& uri : {FileUri(path), FileUri(path) + "?immutable=1"}) {
        sqlite3* db = nullptr;
        int code = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        // The copy owns the connection from here on, even one left by a failed open, so it is
        // closed either way.
        std::unique_ptr<SqliteStore> copy(new SqliteStore(path, db));
        if (code == SQLITE_OK) {
            sqlite3_busy_timeout(db, kBusyTimeoutMs);
            code = copy->ReadValues(error);
        } else {
            error = Describe(db, code);
        }
        // Whatever could be read is the copy: it keeps no connection to the file.
        copy->Close();
        // Part of a file is accepted, and so is one read to its end with no entries; otherwise the
        // next URI is tried.
        if (code == SQLITE_OK || !copy->Entries().empty()) return copy;
    }
    Log::Error("store " + path.string() + " cannot be read (" + error + "); progress will not be kept this run");
    return nullptr;
}

// Returns null when the file can be neither read nor replaced, and the reason is logged. A store
// that comes back may still be one that cannot save, as the ReadOnly case shows.
std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& path) {
    std::string error;
    Verdict verdict = Verdict::Failed;
    std::unique_ptr<SqliteStore> store = Attempt(path, verdict, error);
    const std::string name = "store " + path.string();
    switch (verdict) {
        case Verdict::Ours: return store;
        case Verdict::Failed: {
            // A full disk, say: the progress is read as a copy and each save tries the file again.
            store.reset();
            std::unique_ptr<SqliteStore> copy = OpenCopy(path);  // says why when it cannot be read either
            if (!copy) return nullptr;
            copy->retryOpen_ = true;
            copy->saveFailing_ = true;  // said here; the failing saves that follow say nothing more
            Log::Error(name + " cannot be opened for writing (" + error +
                       "); progress is kept in memory and every save tries the file again");
            return copy;
        }
        case Verdict::ReadOnly: {
            // retryOpen_ is not set for this copy, so its saves do not try the file again.
            store.reset();
            std::unique_ptr<SqliteStore> copy = OpenCopy(path);
            if (copy) {
                Log::Warning(name + " cannot be written (" + error +
                             "); its progress is shown but nothing will be saved this run");
            }
            return copy;
        }
        case Verdict::Damaged:
        case Verdict::Foreign: break;
    }

    // Whatever of a damaged store can still be read goes into the fresh one.
    const bool damaged = verdict == Verdict::Damaged;
    // Load may have stopped before any value was read, so they are read now; rows already in
    // memory are simply replaced. An error is expected and does not matter, since what came before
    // it is kept.
    if (damaged) {
        std::string ignored;
        store->ReadValues(ignored);
    }
    // The connection must be gone before the file is renamed. The values read above stay in memory
    // for CopyValuesTo.
    store->Close();
    const std::filesystem::path aside = AsideName(path, damaged ? "corrupt" : "foreign");
    const std::string found =
        name + (damaged ? " is unreadable (" : " is another program's database (") + error + ")";
    std::string moveError;
    if (!MoveAside(path, aside, moveError)) {
        Log::Error(found + " and cannot be moved aside (" + moveError + "); progress will not be kept this run");
        return nullptr;
    }
    std::string freshError;
    std::unique_ptr<SqliteStore> fresh = Attempt(path, verdict, freshError);
    // The verdict is tested and not the pointer, because Attempt also returns a store when Load
    // turned the file down.
    if (verdict != Verdict::Ours) {
        Log::Error(found + "; kept it as " + aside.string() + " but a fresh store cannot be made (" + freshError +
                   "); progress will not be kept this run");
        return nullptr;
    }
    if (!damaged) {
        Log::Error(found + "; left it untouched as " + aside.string() + " and started a fresh store");
        return fresh;
    }
    const size_t saved = store->Entries().size();
    store->CopyValuesTo(*fresh);
    // The result is not needed: a failed save logs its own reason and leaves the values pending
    // for the next one.
    fresh->Save();
    Log::Error(found + "; kept it as " + aside.string() + " and started a fresh store with the " +
               std::to_string(saved) + " keys that could still be read");
    return fresh;
}

// Turns SQLITE_DONE into SQLITE_OK, so callers can test for nonzero. The code is taken before the
// last reset, which leaves the statement ready for its next use.
int SqliteStore::Run(const Statement& statement) {
    sqlite3_reset(statement.get());
    const int code = sqlite3_step(statement.get());
    sqlite3_reset(statement.get());
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// Leaves the pending marks alone whatever happens; Save clears them after a true result, so a
// failed write can be repeated in full.
bool SqliteStore::WriteChanges(std::string& error) {
    if (int code = Run(begin_)) {
        error = Describe(db_, code);
        return false;
    }
    auto fail = [&](int code) {
        // The message is read before the rollback replaces it. SQLite may have rolled back by
        // itself already, in which case the rollback fails and its code is ignored.
        error = Describe(db_, code);
        Run(rollback_);
        return false;
    };
    // The wipe runs before the single changes, or it would delete the values set after DeleteAll.
    if (pendingWipe()) {
        if (int code = Exec(db_, "DELETE FROM kv", error)) return fail(code);
    }
    int failed = SQLITE_OK;
    ForEachPendingChange([&](const std::string& key, const Value* value) {
        // Once a change has failed the rest are passed over, which also keeps the connection's
        // message intact for fail.
        if (failed != SQLITE_OK) return;
        sqlite3_stmt* statement = value ? upsert_.get() : remove_.get();
        sqlite3_reset(statement);
        // SQLITE_STATIC means SQLite does not copy the text: key and value live in the store until
        // the step is done, and each use binds them anew.
        sqlite3_bind_text(statement, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (value) {
            sqlite3_bind_text(statement, 2, TypeName(*value), -1, SQLITE_STATIC);
            // A float is bound as a double, which holds it exactly, so the cast in ReadValues
            // gives the same float back.
            if (const int* i = std::get_if<int>(value)) sqlite3_bind_int(statement, 3, *i);
            else if (const float* f = std::get_if<float>(value)) sqlite3_bind_double(statement, 3, *f);
            else {
                const std::string& s = std::get<std::string>(*value);
                sqlite3_bind_text(statement, 3, s.data(), int(s.size()), SQLITE_STATIC);
            }
        }
        const int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        if (code != SQLITE_DONE) failed = code;
    });
    if (failed != SQLITE_OK) return fail(failed);
    // A commit that finds the file busy leaves the transaction open; without the rollback in fail
    // the next BEGIN would be refused.
    if (int code = Run(commit_)) return fail(code);
    return true;
}

bool SqliteStore::Reconnect(std::string& error) {
    int code = SQLITE_OK;
    db_ = OpenForWriting(path_, code, error);
    if (!db_) return false;
    // The values in memory stand: they are the file's, read at the start, and this run's changes.
    if (Load(error) != Verdict::Ours) {
        Close();
        return false;
    }
    retryOpen_ = false;
    return true;
}

bool SqliteStore::Save() {
    if (!HasPendingChanges()) return true;
    // With no retry to come, the base Save drops the pending marks and reports success; the values
    // stay readable in memory.
    if (readOnly() && !retryOpen_) return MemoryStore::Save();
    std::string error;
    if ((readOnly() && !Reconnect(error)) || !WriteChanges(error)) {
        // The changes stay pending, so the next save writes them again.
        if (!saveFailing_) Log::Error("store " + path_.string() + ": saving failed (" + error + "); will retry at the next save");
        // Only the first of several failed saves in a row is logged; a save that works clears the
        // flag, so a later failure is logged again.
        saveFailing_ = true;
        return false;
    }
    saveFailing_ = false;
    ForgetPendingChanges();
    return true;
}

}  // namespace qv
