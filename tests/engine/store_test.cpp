/*
 * Checks that saved values come back when an SQLite store is reopened, and how the store copes
 * with a file that is damaged, foreign, read-only, open elsewhere, on a full disk or cut off
 * mid-save. The usual path is set, Save, drop the store, open the same path again, since the live
 * store would show just its memory. The fixture gives each test its own folder and collects error
 * lines through a log sink, so tests also count the reports. Faults come from outside the store:
 * rewritten bytes, a raw SQLite connection, permissions, resource limits or a killed process.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/store/memory_store.hpp"
#include "engine/store/sqlite_store.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact for the comparisons below. A file that cannot be opened reads
// as an empty string, not as an error.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Opening truncates, so shorter bytes really shorten the file. The temporary stream is flushed and
// closed at the end of the statement, before a test opens the store again.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh folder per test, and the error lines logged while the test runs.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "qv_store_XXXXXX").string();
        // mkdtemp writes the final name over the XXXXXX in place, so it needs a writable buffer,
        // and the pattern is the folder's path only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = dir_ / "quelvar.db";
        // The sink captures this, so it has to be removed before the fixture goes. The message is
        // a view and is copied into a string to outlive the call.
        sink_ = Log::AddSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) errors_.emplace_back(message);
        });
    }
    void TearDown() override {
        // The stores a test holds as locals are already closed here, so their last errors have
        // been collected and no store has the folder's files open.
        Log::RemoveSink(sink_);
        fs::remove_all(dir_);
    }

    // Lists databases set aside as corrupt, one entry for each. Their -wal and -shm companions are
    // left out so that a size of 1 means one database, and files set aside as foreign- are not
    // matched.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("quelvar.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
                out.push_back(entry.path());
            }
        }
        return out;
    }

    fs::path dir_;
    fs::path path_;
    // Error level only. Tests that care about warnings add a sink of their own.
    std::vector<std::string> errors_;
    int sink_ = 0;
};

TEST_F(StoreTest, ValuesSurviveReopen) {
    const std::string cjk = "\xe5\x90\x9b\xe5\xb1\xb1";  // UTF-8 text, as the galaxy names and settings hold
    // The length is given because a plain literal would end at the NUL: this is the three
    // characters a, NUL, b, not just "a".
    const std::string withNul("a\0b", 3);
    {
        auto store = SqliteStore::Open(path_);
        ASSERT_TRUE(store);
        store->SetInt("static:max_distance", INT_MAX);
        store->SetInt("static:min", INT_MIN);
        store->SetInt("zero", 0);
        store->SetFloat("setting:music_volume", 0.1f);
        // The smallest positive float, about 1.4e-45. It would come back as 0 or as a neighbour if
        // a save rounded it on the way, and the checks below compare exactly.
        store->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store->SetFloat("big", -3.4e38f);
        store->SetString("cjk", cjk);
        store->SetString("nul", withNul);
        store->SetString("empty", "");
        // Quotes in both the key and the value would break a statement built by pasting text into
        // SQL.
        store->SetString("quote's \"key\"", "[\"A\",\"B\"]");
        EXPECT_TRUE(store->Save());
        store->SetInt("unsaved", 7);  // never saved: must not appear after reopen
    }
    auto store = SqliteStore::Open(path_);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("static:max_distance"), INT_MAX);
    EXPECT_EQ(store->GetInt("static:min"), INT_MIN);
    // Asks for the key and not the value, since a fallback of 0 would look the same as a stored 0.
    EXPECT_TRUE(store->HasKey("zero"));
    EXPECT_EQ(store->GetFloat("setting:music_volume"), 0.1f);
    EXPECT_EQ(store->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store->GetFloat("big"), -3.4e38f);
    EXPECT_EQ(store->GetString("cjk"), cjk);
    EXPECT_EQ(store->GetString("nul"), withNul);
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("quote's \"key\""), "[\"A\",\"B\"]");
    EXPECT_FALSE(store->HasKey("unsaved"));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(StoreTest, ChangingAValueOrItsTypeIsWrittenByTheNextSave) {
    {
        auto store = SqliteStore::Open(path_);
        store->SetInt("k", 1);
        store->SetFloat("f", 2.5f);
        ASSERT_TRUE(store->Save());
        // The key changes from int to string between two saves, so the second save has to replace
        // the type along with the value.
        store->SetString("k", "text");
        store->SetFloat("f", 3.5f);
        ASSERT_TRUE(store->Save());
    }
    auto store = SqliteStore::Open(path_);
    EXPECT_EQ(store->GetString("k"), "text");
    EXPECT_EQ(store->GetInt("k", -1), -1) << "a key read as another type reads the fallback";
    EXPECT_EQ(store->GetFloat("f"), 3.5f);
    const std::vector<KeyValueStore::Entry> entries = store->Entries();
    ASSERT_EQ(entries.size(), 2u);
    // Entries come sorted by key, f before k, although k was set first. Each value is given as
    // text whatever its type, so 3.5f reads "3.5".
    EXPECT_EQ(entries[0].key, "f");
    EXPECT_EQ(entries[0].type, "float");
    EXPECT_EQ(entries[0].value, "3.5");
    EXPECT_EQ(entries[1].type, "string");
}

TEST_F(StoreTest, DeletionsAreSavedToo) {
    {
        auto store = SqliteStore::Open(path_);
        for (const char* key : {"a", "b", "c"}) store->SetInt(key, 1);
        ASSERT_TRUE(store->Save());
        store->DeleteKey("b");
        // Within one save: deleted then set again is written; set again then deleted is gone.
        store->DeleteKey("c");
        // Here c goes 1, deleted, 3 and has to end as 3, while d is made and dropped without ever
        // reaching the file.
        store->SetInt("c", 3);
        store->SetInt("d", 4);
        store->DeleteKey("d");
        ASSERT_TRUE(store->Save());
    }
    {
        auto store = SqliteStore::Open(path_);
        EXPECT_TRUE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_EQ(store->GetInt("c"), 3);
        EXPECT_FALSE(store->HasKey("d"));
        // A wipe and new values in the same save: the new values survive it.
        store->DeleteAll();
        store->SetInt("after", 2);
        // The wipe shows in memory at once, before any Save.
        EXPECT_FALSE(store->HasKey("a"));
        ASSERT_TRUE(store->Save());
    }
    auto store = SqliteStore::Open(path_);
    ASSERT_EQ(store->Entries().size(), 1u);
    EXPECT_EQ(store->GetInt("after"), 2);
}

TEST_F(StoreTest, AFailedSaveWritesNothingAndKeepsTheChangesForTheNextSave) {
    auto store = SqliteStore::Open(path_);
    store->SetInt("a", 1);
    ASSERT_TRUE(store->Save());

    // Another connection makes the database refuse one key, half-way through the next save.
    sqlite3* other = nullptr;
    // This connection stays open beside the store's own until the trigger has been dropped.
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    // RAISE(ABORT) undoes just the refused insert and leaves earlier changes of the same
    // transaction in place. The store therefore has to roll the rest back itself for none of a, b
    // and z to reach the file. The trigger depends on the table name kv and its column key.
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = 'm'"
                           " BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    store->SetInt("a", 2);
    store->SetInt("b", 2);
    store->SetInt("m", 2);
    store->SetInt("z", 2);
    EXPECT_FALSE(store->Save());
    // The second try fails for the same reason, which shows that the first failure did not drop
    // the pending changes.
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(errors_.size(), 1u) << "a failing save is reported once, not at every retry";
    {
        // A separate store reads what is on disk, because the first one already holds the new
        // values in memory.
        auto reader = SqliteStore::Open(path_);
        EXPECT_EQ(reader->GetInt("a"), 1) << "none of the failed save is on disk";
        EXPECT_FALSE(reader->HasKey("b"));
    }

    ASSERT_EQ(sqlite3_exec(other, "DROP TRIGGER refuse", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // Nothing is set again before this save, so the four values it writes are the ones kept from
    // the failed tries.
    EXPECT_TRUE(store->Save());
    // The assignment below opens the new store before it destroys the old one, so the old one is
    // closed first by hand.
    store.reset();
    store = SqliteStore::Open(path_);
    for (const char* key : {"a", "b", "m", "z"}) EXPECT_EQ(store->GetInt(key), 2) << key;
}

TEST(MemoryStoreTest, BehavesAsTheStoreInMemory) {
    MemoryStore store;
    EXPECT_EQ(store.GetInt("missing", 4), 4);
    EXPECT_EQ(store.GetFloat("missing", 1.0f), 1.0f);
    EXPECT_EQ(store.GetString("missing", "x"), "x");
    store.SetInt("i", 3);
    store.SetFloat("f", 0.5f);
    store.SetString("s", "t");
    // A value of another type is not converted: the int 3 read as a float gives the fallback 9, as
    // in the SQLite store.
    EXPECT_EQ(store.GetFloat("i", 9.0f), 9.0f);
    EXPECT_EQ(store.GetString("f", "none"), "none");
    store.DeleteKey("i");
    EXPECT_FALSE(store.HasKey("i"));
    // Save reports success although there is no file to write.
    EXPECT_TRUE(store.Save());
    store.DeleteAll();
    EXPECT_TRUE(store.Entries().empty());
}

// A store file that is not a sound store, made from a good one with some values in it.
struct BadFile {
    // Becomes part of the test's name, which GoogleTest limits to letters, digits and underscores.
    const char* name;
    // A plain function pointer, so a lambda given here cannot capture anything. It returns the
    // whole content of the bad file.
    std::string (*spoil)(const std::string& goodBytes);
};

class CorruptStoreTest : public StoreTest, public ::testing::WithParamInterface<BadFile> {};

// Spoils a closed store, opens it again, then checks three things in turn: the bad bytes are kept
// aside unchanged, what was rescued is right, and the new store can be saved and reopened without
// another error.
TEST_P(CorruptStoreTest, IsKeptAsideAndReplacedByAFreshStore) {
    {
        auto store = SqliteStore::Open(path_);
        // 400 values of 200 bytes are about 80,000 bytes, which spreads the rows over many
        // 4096-byte pages. Each value follows from its key, so key27 holds 200 times 'b' (27 % 26
        // = 1) and a rescued row can be checked by itself.
        for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(200, char('a' + i % 26)));
        ASSERT_TRUE(store->Save());
    }
    // With a log left beside it, the main file would not hold the whole store, and spoiling that
    // file alone would test something else.
    ASSERT_FALSE(fs::exists(path_.string() + "-wal")) << "closing the last connection folds the log into the file";
    const std::string bad = GetParam().spoil(ReadBytes(path_));
    WriteBytes(path_, bad);

    auto store = SqliteStore::Open(path_);
    ASSERT_TRUE(store);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("corrupt-"), std::string::npos) << errors_[0];
    const std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), bad) << "the bad file is kept as it was";
    // What could still be read was saved into the fresh store, each key with its own value.
    for (const KeyValueStore::Entry& entry : store->Entries()) {
        // How many rows are rescued depends on the damage, so no number is asserted and an empty
        // store passes. For "key27" the digits after the first three letters give 27.
        const int i = std::stoi(entry.key.substr(3));
        EXPECT_EQ(entry.value, std::string(200, char('a' + i % 26))) << entry.key;
    }

    store->SetInt("fresh", 1);
    ASSERT_TRUE(store->Save());
    store.reset();
    // Opening again must add no error, so the count below still stands at the one from the first
    // opening.
    store = SqliteStore::Open(path_);
    EXPECT_EQ(store->GetInt("fresh"), 1);
    EXPECT_EQ(errors_.size(), 1u) << "the fresh store opens cleanly";
}

// The cases damage different parts: the whole file, its second half, all but the first 60 bytes of
// SQLite's 100-byte header, and every page after the first.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, CorruptStoreTest,
    ::testing::Values(
        BadFile{"Garbage", [](const std::string& good) {
                    std::string bytes(good.size(), '\0');
                    // A fixed formula gives the same garbage in each run, starting 13, 151. The
                    // file keeps its size but loses the text that marks an SQLite database.
                    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 7919 + 13) % 251);
                    return bytes;
                }},
        BadFile{"TruncatedToHalf", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
        BadFile{"TruncatedInsideTheHeader", [](const std::string& good) { return good.substr(0, 60); }},
        BadFile{"PagesOverwritten",
                [](const std::string& good) {
                    std::string bytes = good;
                    // Starts at 4104, 8 bytes into the second page, and repeats in each later
                    // page. Page 1 with the header and schema stays whole, so the file still looks
                    // like a store until its rows are read. Replacing 64 bytes by 64 keeps the
                    // size.
                    for (size_t i = 4096 + 8; i < bytes.size(); i += 4096) bytes.replace(i, 64, 64, '\xff');
                    return bytes;
                }}),
    [](const auto& info) { return std::string(info.param.name); });

// The store's one index spoilt, its table intact: every key comes back.
TEST_F(StoreTest, ADamagedIndexLosesNoKey) {
    {
        auto store = SqliteStore::Open(path_);
        // Fifty numbers and one string make the 51 keys that the error line has to mention below.
        for (int i = 0; i < 50; ++i) store->SetInt("key" + std::to_string(i), i * 3);
        store->SetString("name", "wren");
        ASSERT_TRUE(store->Save());
    }
    int indexPage = 0;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* query = nullptr;
        // SQLite records the first page of each table and index in its schema table. Asking for it
        // saves the test from assuming where the index lies.
        sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE type = 'index'", -1, &query, nullptr);
        ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
        indexPage = sqlite3_column_int(query, 0);
        sqlite3_finalize(query);
        sqlite3_close(db);
    }
    std::string bytes = ReadBytes(path_);
    // Has to match the page size of the file, or the bytes replaced below would not be the index's
    // page.
    constexpr size_t kPage = 4096;
    ASSERT_GE(bytes.size(), indexPage * kPage);
    // Pages count from 1, so page 3 would start at 2 * 4096 = 8192. The byte 0x5a is none of
    // SQLite's page types, so the page cannot pass as part of an index.
    bytes.replace((indexPage - 1) * kPage, kPage, kPage, '\x5a');
    WriteBytes(path_, bytes);

    auto store = SqliteStore::Open(path_);
    ASSERT_TRUE(store);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("with the 51 keys"), std::string::npos) << errors_[0];
    ASSERT_EQ(AsideFiles().size(), 1u);
    EXPECT_EQ(ReadBytes(AsideFiles()[0]), bytes);
    // Reading from a new store shows that the rescued keys were written to the fresh file and not
    // just held in memory.
    store.reset();
    store = SqliteStore::Open(path_);
    EXPECT_EQ(errors_.size(), 1u) << "the fresh store is sound";
    ASSERT_EQ(store->Entries().size(), 51u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(store->GetInt("key" + std::to_string(i)), i * 3);
    EXPECT_EQ(store->GetString("name"), "wren");
}

TEST_F(StoreTest, AForeignDatabaseIsLeftUntouchedAsideAndAFreshStoreStarted) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    // A sound database without a kv table, so it is a case apart from damage and is set aside
    // under another name.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE scores (who, points); INSERT INTO scores VALUES ('ann', 9);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const std::string before = ReadBytes(path_);

    auto store = SqliteStore::Open(path_);
    ASSERT_TRUE(store);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("another program's database"), std::string::npos) << errors_[0];
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir_)) {
        // AsideFiles matches the corrupt- names alone, so the foreign- ones are looked up here.
        if (entry.path().filename().string().starts_with("quelvar.db.foreign-")) aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), before) << "not a byte of it changed";
    EXPECT_TRUE(store->Entries().empty());
    store->SetInt("k", 1);
    EXPECT_TRUE(store->Save());
}

// A store nobody may write: its progress shows, and saving changes neither the file nor the game.
TEST_F(StoreTest, AReadOnlyStoreIsShownAndNothingIsWritten) {
    {
        auto store = SqliteStore::Open(path_);
        store->SetInt("gems", 43);
        ASSERT_TRUE(store->Save());
    }
    const std::string before = ReadBytes(path_);
    fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The folder is closed to writing too, since SQLite makes its log files beside the database.
    // Read and execute stay open to others because mkdtemp gives the folder to its owner alone,
    // and the check may run as another user.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Permissions do not stop the superuser: the check runs as nobody.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
            int warnings = 0;
            Log::AddSink([&](LogLevel level, std::string_view m) {
                // Adds 1 for a matching warning and 0 otherwise. This runs in a child process
                // whose results come back as its exit code: 3 if it could not give up root, 4 if
                // the store opened wrongly, 5 if saving went wrong, 0 if everything held.
                warnings += level == LogLevel::Warning && m.find("nothing will be saved") != std::string_view::npos;
            });
            auto store = SqliteStore::Open(path_);
            if (!store || !store->readOnly() || store->GetInt("gems") != 43 || warnings != 1) _exit(4);
            store->SetInt("gems", 50);
            if (!store->Save() || store->GetInt("gems") != 50) _exit(5);
            _exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // Without write permission on the folder, TearDown could not delete what is in it.
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(ReadBytes(path_), before);
    EXPECT_TRUE(AsideFiles().empty());
}

// What a second running copy gets: the first copy's last save, and saves that write nothing.
TEST_F(StoreTest, ACopyReadsTheLatestSaveAndWritesNothing) {
    // In a URI, ? starts the query, # the fragment and % an escape, so an unescaped path would
    // name another file.
    const fs::path odd = dir_ / "odd?name#50%";  // characters an SQLite URI reads as syntax
    fs::create_directory(odd);
    const fs::path file = odd / "quelvar.db";
    auto first = SqliteStore::Open(file);
    first->SetInt("gems", 102);
    ASSERT_TRUE(first->Save());

    // The first store is still open here, so its save may not have been folded into the main file
    // yet.
    auto copy = SqliteStore::OpenCopy(file);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->readOnly());
    EXPECT_EQ(copy->GetInt("gems"), 102) << "the save still in the first copy's log is seen";
    copy->SetInt("gems", 92);
    // Save answers true for a copy although nothing is written; the new value lives in the copy's
    // memory.
    EXPECT_TRUE(copy->Save());
    EXPECT_EQ(copy->GetInt("gems"), 92);
    first.reset();
    // Reads 102 and not 92, which proves that the copy's save did not reach the file.
    EXPECT_EQ(SqliteStore::Open(file)->GetInt("gems"), 102);

    // A missing file gives an empty copy, with no error and no file made.
    auto none = SqliteStore::OpenCopy(dir_ / "missing.db");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->Entries().empty());
    EXPECT_FALSE(fs::exists(dir_ / "missing.db"));
    EXPECT_TRUE(errors_.empty());
}

// While it lives no file of the process may grow, as on a disk with no room left.
class FullDisk {
public:
    // Ignores the signal before the limit drops, so there is no moment in which a write could kill
    // the process. Both settings belong to the whole process, not just to the store.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &normal_);
        previous_ = signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
        rlimit full = normal_;
        // Lowers the soft limit and leaves the hard one, because a process without privileges
        // could not raise the hard limit again.
        full.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    // Covers a test that leaves early through an ASSERT, so the limit does not carry over to later
    // tests in this process.
    ~FullDisk() { SpaceReturns(); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    // May be called more than once: the first call empties previous_, and later ones, the
    // destructor's included, return at once. The limit is lifted before the signal handler comes
    // back, the reverse of the constructor.
    void SpaceReturns() {
        if (!previous_) return;
        setrlimit(RLIMIT_FSIZE, &normal_);
        signal(SIGXFSZ, *previous_);
        previous_.reset();
    }

private:
    rlimit normal_{};
    // Holds a value while the limit is in force. The handler alone could not tell, since the
    // default one, SIG_DFL, is commonly a null pointer.
    std::optional<sighandler_t> previous_;
};

// A full disk: every save fails until space returns, and then the first one writes it all.
TEST_F(StoreTest, ProgressMadeOnAFullDiskIsSavedOnceSpaceReturns) {
    auto store = SqliteStore::Open(path_);
    store->SetInt("gems", 1);
    ASSERT_TRUE(store->Save());

    FullDisk disk;
    // 43 saves fail in a row, for 2 to 44, yet one error is expected.
    for (int gems = 2; gems <= 44; ++gems) {
        store->SetInt("gems", gems);
        EXPECT_FALSE(store->Save());
    }
    disk.SpaceReturns();
    EXPECT_EQ(errors_.size(), 1u) << "said once, retried at every save";
    EXPECT_EQ(store->GetInt("gems"), 44);
    // Saves without another SetInt, so the 44 must still be pending from the last failed try.
    EXPECT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(SqliteStore::Open(path_)->GetInt("gems"), 44);
}

// A disk already full at the start: the progress shows, and is kept once space returns.
TEST_F(StoreTest, AStoreOnAFullDiskIsShownAndWrittenOnceSpaceReturns) {
    {
        auto store = SqliteStore::Open(path_);
        store->SetInt("gems", 59);
        ASSERT_TRUE(store->Save());
    }
    FullDisk disk;
    // Unlike the test above, the disk is full before the store opens, so opening has to manage
    // without writing.
    auto store = SqliteStore::Open(path_);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("gems"), 59);
    store->SetInt("gems", 102);
    EXPECT_FALSE(store->Save());
    disk.SpaceReturns();
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("every save tries the file again"), std::string::npos) << errors_[0];
    EXPECT_TRUE(store->Save());
    // A second change and save show that the store works normally again, beyond the one write that
    // was waiting.
    store->SetInt("round", 1);
    EXPECT_TRUE(store->Save());
    store.reset();
    auto reopened = SqliteStore::Open(path_);
    EXPECT_EQ(reopened->GetInt("gems"), 102);
    EXPECT_EQ(reopened->GetInt("round"), 1);
    // Failing to write must not be taken for a damaged file, which would be moved away.
    EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(StoreTest, AnotherProgramsDatabaseIsKeptAside) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    // The table has our name but other columns, so the name alone does not make it a store. It
    // ends up among the corrupt- files, unlike the database without a kv table.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE kv (a, b); INSERT INTO kv VALUES (1, 2);", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    auto store = SqliteStore::Open(path_);
    ASSERT_TRUE(store);
    EXPECT_EQ(AsideFiles().size(), 1u);
    EXPECT_EQ(errors_.size(), 1u);
    store->SetInt("k", 1);
    EXPECT_TRUE(store->Save());
}

TEST_F(StoreTest, RowsThatAreNotAValueOfTheirTypeAreSkippedWithAWarning) {
    // Our table's shape, edited by hand: no constraints, so nulls and mismatches get in.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    // SQLite lets NULL into a TEXT primary key that is not declared NOT NULL, and a column without
    // a type keeps text and numbers as given. Of the six rows, good and huge are kept; the null
    // key, the null type, the text under int and the unknown type are skipped.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE kv (key TEXT PRIMARY KEY, type TEXT, value);"
                           "INSERT INTO kv VALUES ('good', 'int', 5), (NULL, 'int', 1), ('nulltype', NULL, 1),"
                           " ('text', 'int', 'five'), ('huge', 'int', 5000000000), ('odd', 'blob', 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    int warnings = 0;
    // Counts warnings during Open alone, as it is removed straight after.
    const int sink = Log::AddSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    auto store = SqliteStore::Open(path_);
    Log::RemoveSink(sink);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("good"), 5);
    EXPECT_EQ(store->GetInt("huge"), INT_MAX) << "a count too big for an int is held at the limit, not lost";
    EXPECT_EQ(store->Entries().size(), 2u);
    // Two warnings cover four skipped rows and one held at the limit, so they are not given row by
    // row.
    EXPECT_EQ(warnings, 2);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(StoreTest, AStoreThatCannotBeMadeIsReportedOnceAndNothingIsMoved) {
    fs::create_directory(path_);  // a folder where the file should be
    // Open gives back an empty pointer here, where the damaged files above still led to a usable
    // store.
    EXPECT_FALSE(SqliteStore::Open(path_));
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_TRUE(fs::is_directory(path_));
    EXPECT_TRUE(AsideFiles().empty());
}

// The value every key holds after save number gen of the writer below.
std::string Generation(int gen) { return std::to_string(gen) + std::string(500, 'g'); }

TEST_F(StoreTest, AWriterKilledDuringASaveLeavesOneCompleteSave) {
    constexpr int kKeys = 2000;
    // The rounds share one file, so the later ones write to a store that has already lived through
    // a kill.
    for (int round = 0; round < 3; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            auto store = SqliteStore::Open(path_);
            if (!store) _exit(1);
            // Goes on from the last complete save and loops until the parent kills the process.
            // The keys and their number are set before one Save, so they have to reach the disk
            // together.
            for (int gen = store->GetInt("gen") + 1;; ++gen) {
                for (int k = 0; k < kKeys; ++k) store->SetString("key" + std::to_string(k), Generation(gen));
                store->SetInt("gen", gen);
                // Announces the save it begins, so the parent can strike while it is under way.
                if (write(fds[1], &gen, sizeof gen) != sizeof gen) _exit(1);
                if (!store->Save()) _exit(1);
            }
        }
        // With the parent's write end closed, read returns 0 if the child dies early, and does not
        // wait for ever.
        close(fds[1]);
        int started = 0;
        for (int saves = 0; saves < 3; ++saves) {
            // After the third number two saves are done and the third is beginning. In the first
            // round the numbers are 1, 2 and 3.
            ASSERT_EQ(read(fds[0], &started, sizeof started), ssize_t(sizeof started));
        }
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, which also releases its locks on the file before
        // the store is opened here.
        waitpid(child, &status, 0);
        close(fds[0]);
        // An ordinary exit would mean that opening, writing or saving failed in the child, and not
        // that the kill struck.
        ASSERT_TRUE(WIFSIGNALED(status));

        auto store = SqliteStore::Open(path_);
        ASSERT_TRUE(store);
        const int gen = store->GetInt("gen");
        EXPECT_TRUE(gen == started - 1 || gen == started) << "saved " << gen << ", killed while saving " << started;
        // The 2000 keys and "gen" itself. With the loop below this rules out a mix of two saves.
        ASSERT_EQ(int(store->Entries().size()), kKeys + 1);
        for (int k = 0; k < kKeys; ++k) {
            ASSERT_EQ(store->GetString("key" + std::to_string(k)), Generation(gen)) << "key" << k;
        }
    }
    EXPECT_TRUE(errors_.empty());
}

}  // namespace
}  // namespace qv
