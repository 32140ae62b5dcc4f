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

std::string Describe(sqlite3* db, int code) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return text.empty() ? sqlite3_errstr(code) : text;
}

int Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (code != SQLITE_OK) error = message ? message : sqlite3_errstr(code);
    sqlite3_free(message);
    return code;
}

// The integrity check answers in lines ("*** in database main ***", then the faults); the log
// wants one line.
std::string OneLine(std::string_view report) {
    std::string out;
    while (!report.empty()) {
        const size_t end = std::min(report.find('\n'), report.size());
        const std::string_view line = report.substr(0, end);
        report.remove_prefix(std::min(end + 1, report.size()));
        if (line.empty() || line.starts_with("***")) continue;
        if (!out.empty()) out += "; ";
        out += line;
    }
    return out.empty() ? "integrity check failed" : out;
}

bool IsNotAStore(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// "<name>.corrupt-<time>", with a counter should that name be taken already.
std::filesystem::path AsideName(const std::filesystem::path& path) {
    const std::string base = path.string() + ".corrupt-" + UtcStamp();
    std::filesystem::path candidate = base;
    for (int n = 2; std::filesystem::exists(candidate) || std::filesystem::exists(candidate.string() + "-wal"); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

// Moves the file and the journals that belong to it out of the way.
bool MoveAside(const std::filesystem::path& path, const std::filesystem::path& aside, std::string& error) {
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path journal = path.string() + suffix;
        if (std::filesystem::exists(journal, ec)) std::filesystem::rename(journal, aside.string() + suffix, ec);
    }
    return true;
}

}  // namespace

void SqliteStore::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStore::SqliteStore(std::filesystem::path path, sqlite3* db) : path_(std::move(path)), db_(db) {}

SqliteStore::~SqliteStore() {
    for (Statement* s : {&begin_, &commit_, &rollback_, &upsert_, &remove_}) s->reset();
    sqlite3_close(db_);
}

int SqliteStore::Load(std::string& error) {
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // A file of garbage fails here, on the first read of its header.
    if (int code = Exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", error)) return code;

    {
        sqlite3_stmt* raw = nullptr;
        if (int code = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &raw, nullptr)) {
            error = Describe(db_, code);
            return code;
        }
        Statement check(raw);
        const int code = sqlite3_step(check.get());
        if (code != SQLITE_ROW) {
            error = Describe(db_, code);
            return code;
        }
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (!verdict || std::string_view(verdict) != "ok") {
            error = OneLine(verdict ? verdict : "");
            return SQLITE_CORRUPT;
        }
    }

    if (int code = Exec(db_,
                        "CREATE TABLE IF NOT EXISTS kv ("
                        " key TEXT PRIMARY KEY NOT NULL,"
                        " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
                        " value NOT NULL)",
                        error)) {
        return code;
    }

    auto prepare = [&](const char* sql, Statement& out) {
        sqlite3_stmt* raw = nullptr;
        const int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        out.reset(raw);
        if (code != SQLITE_OK) error = Describe(db_, code);
        return code;
    };
    // These fail on a table of the same name that is not ours.
    Statement select;
    if (int code = prepare("SELECT key, type, value FROM kv", select)) return code;
    if (int code = prepare("INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3)"
                           " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           upsert_)) {
        return code;
    }
    if (int code = prepare("DELETE FROM kv WHERE key = ?1", remove_)) return code;
    if (int code = prepare("BEGIN IMMEDIATE", begin_)) return code;
    if (int code = prepare("COMMIT", commit_)) return code;
    if (int code = prepare("ROLLBACK", rollback_)) return code;

    int skipped = 0;
    int code;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        // A table written by hand may hold nulls where ours never does.
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        const auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        if (!keyText || !typeText) {
            ++skipped;
            continue;
        }
        std::string key(keyText, size_t(sqlite3_column_bytes(row, 0)));
        const std::string_view type = typeText;
        const int valueType = sqlite3_column_type(row, 2);
        if (type == "int" && valueType == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(row, 2);
            if (v >= INT_MIN && v <= INT_MAX) {
                LoadValue(std::move(key), int(v));
                continue;
            }
        } else if (type == "float" && (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)) {
            LoadValue(std::move(key), float(sqlite3_column_double(row, 2)));
            continue;
        } else if (type == "string" && valueType == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            LoadValue(std::move(key), std::string(text, size_t(sqlite3_column_bytes(row, 2))));
            continue;
        }
        ++skipped;
    }
    if (code != SQLITE_DONE) {
        error = Describe(db_, code);
        return code;
    }
    if (skipped > 0) {
        Log::Warning("store " + path_.string() + ": skipped " + std::to_string(skipped) +
                     " entries that are not a key with a value of its type");
    }
    return SQLITE_OK;
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& path) {
    // One attempt: the store and the SQLite result code, with its reason when it failed.
    auto attempt = [&path](std::string& error, int& code) -> std::unique_ptr<SqliteStore> {
        sqlite3* db = nullptr;
        code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (code != SQLITE_OK) {
            error = Describe(db, code);
            sqlite3_close(db);
            return nullptr;
        }
        std::unique_ptr<SqliteStore> store(new SqliteStore(path, db));
        code = store->Load(error);
        if (code != SQLITE_OK) return nullptr;
        return store;
    };

    std::string error;
    int code = SQLITE_OK;
    if (auto store = attempt(error, code)) return store;
    if (!IsNotAStore(code)) {
        Log::Error("store " + path.string() + " cannot be opened (" + error + "); progress will not be kept this run");
        return nullptr;
    }

    const std::filesystem::path aside = AsideName(path);
    std::string moveError;
    if (!MoveAside(path, aside, moveError)) {
        Log::Error("store " + path.string() + " is unreadable (" + error + ") and cannot be moved aside (" + moveError +
                   "); progress will not be kept this run");
        return nullptr;
    }
    std::string freshError;
    auto fresh = attempt(freshError, code);
    if (!fresh) {
        Log::Error("store " + path.string() + " is unreadable (" + error + "); kept it as " + aside.string() +
                   " but a fresh store cannot be made (" + freshError + "); progress will not be kept this run");
        return nullptr;
    }
    Log::Error("store " + path.string() + " is unreadable (" + error + "); kept it as " + aside.string() +
               " and started a fresh store");
    return fresh;
}

int SqliteStore::Run(const Statement& statement) {
    sqlite3_reset(statement.get());
    const int code = sqlite3_step(statement.get());
    sqlite3_reset(statement.get());
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

bool SqliteStore::WriteChanges(std::string& error) {
    if (int code = Run(begin_)) {
        error = Describe(db_, code);
        return false;
    }
    auto fail = [&](int code) {
        error = Describe(db_, code);
        Run(rollback_);
        return false;
    };
    if (pendingWipe()) {
        if (int code = Exec(db_, "DELETE FROM kv", error)) return fail(code);
    }
    int failed = SQLITE_OK;
    ForEachPendingChange([&](const std::string& key, const Value* value) {
        if (failed != SQLITE_OK) return;
        sqlite3_stmt* statement = value ? upsert_.get() : remove_.get();
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (value) {
            sqlite3_bind_text(statement, 2, TypeName(*value), -1, SQLITE_STATIC);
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
    if (int code = Run(commit_)) return fail(code);
    return true;
}

bool SqliteStore::Save() {
    if (!HasPendingChanges()) return true;
    std::string error;
    if (!WriteChanges(error)) {
        // The changes stay pending, so the next save writes them again.
        if (!saveFailing_) Log::Error("store " + path_.string() + ": saving failed (" + error + "); will retry at the next save");
        saveFailing_ = true;
        return false;
    }
    saveFailing_ = false;
    ForgetPendingChanges();
    return true;
}

}  // namespace qv
