/*
 * Runs the SQLite-backed preference store on real files and checks what it keeps across reopening,
 * a killed process, a locked file, a full disk and a damaged database. Changes wait in memory
 * until a worker behind Writer() commits them; Flush waits for that commit and throws
 * PreferenceStoreError when it fails, and a PreferenceBatch holds the commit back until it ends.
 * The tests look from two sides: the store's reads, which include waiting changes, and a second
 * read-only connection, which sees committed data alone. Flush the store or close it before
 * expecting a change on disk.
 */
#include "platform/SqlitePreferenceStore.h"

#include "platform/Log.h"
#include "platform/PreferenceWriter.h"
#include "platform/QuotaVfs.h"
#include "support/TempFolder.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file. The stream is a temporary, so it is flushed and closed when the
// statement ends, and a store opened on the next line finds all the bytes.
void WriteBytes(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// First column of the first row as text, so count(*) over eight rows comes back as "8". A query
// that cannot be prepared or gives no row yields an empty string, which then fails the caller's
// comparison.
std::string QueryOne(const fs::path& file, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return folder / SqlitePreferenceStore::kFileName; }
    // What the file holds now, read through a connection of the test's own.
    std::optional<std::string> OnDisk(const std::string& key) const
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        std::optional<std::string> value;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            // No row gives nullopt, while a row with an empty value gives an empty string, so a
            // deleted key and a blank one stay distinct. The length comes from SQLite because a
            // value may hold a zero byte.
            if (sqlite3_step(statement) == SQLITE_ROW)
                value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                    sqlite3_column_bytes(statement, 0));
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return value;
    }

    TempFolder folder;
};

TEST_F(SqlitePreferenceStoreTest, ValuesComeBackAfterReopeningFromDisk)
{
    const std::string record = R"({"currency":{"coins":{"_value":1.5e+21}},"userName":"Guest"})";
    // Each entry is a way for text to be spoiled: a key that would break a statement built by
    // joining strings, an empty value that must not read as missing, multi-byte text, and a 200 KB
    // value that spans many pages. The three-byte value needs its explicit length, since the
    // literal alone would stop at "a".
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"USER", record},
        {"PrivacyPolicy", "TRUE"},
        {"quotes'\"; DROP TABLE prefs; --", "still just a key"},
        {"empty", ""},
        {"utf8", "Привет, мир"},
        {"embedded nul", std::string("a\0b", 3)},
        {"large", std::string(200 * 1024, 'x')},
    };
    {
        SqlitePreferenceStore store(folder.Path());
        for (const auto& [key, value] : entries) store.SetString(key, value);
        store.SetString("replaced", "first");
        store.SetString("replaced", "second");
        store.SetString("deleted", "gone soon");
        store.DeleteKey("deleted");
        store.DeleteKey("never stored");
    }
    SqlitePreferenceStore store(folder.Path());
    for (const auto& [key, value] : entries) {
        EXPECT_TRUE(store.HasKey(key)) << key;
        EXPECT_EQ(store.GetString(key), value) << key;
    }
    EXPECT_EQ(store.GetString("replaced"), "second");
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_EQ(store.GetString("missing"), std::nullopt);
    // Seven entries plus "replaced" make 8 rows: the second write to "replaced" updates its row,
    // and neither deleted key leaves one.
    EXPECT_EQ(QueryOne(File(), "SELECT count(*) FROM prefs"), std::to_string(entries.size() + 1));
}

// The journal mode is stored in the database file, so a new connection still reports it after the
// store has closed. sqlite_schema keeps the text of the CREATE statement, so an added column or a
// renamed one fails here; WriteDatabase below builds the same table by hand and has to change with
// it.
TEST_F(SqlitePreferenceStoreTest, FileUsesWriteAheadLogAndTheDocumentedTable)
{
    {
        SqlitePreferenceStore store(folder.Path());
        store.SetString("k", "v");
    }
    EXPECT_EQ(QueryOne(File(), "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(QueryOne(File(), "SELECT sql FROM sqlite_schema WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
}

TEST_F(SqlitePreferenceStoreTest, WriteSurvivesTheGameDyingWithoutClosingTheStore)
{
    // A child process plays the game that dies. The store is opened only after the fork, because
    // neither a SQLite connection nor a worker thread can be carried over into a forked child.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // An exception must not leave this block, or the child would go on running the test suite
        // as a second copy of the parent. It ends with code 1 instead, which fails the parent's
        // check.
        try {
            SqlitePreferenceStore store(folder.Path());
            store.SetString("USER", "saved just before the crash");
            store.Flush();
            ::_exit(0); // no destructor: the store is neither closed nor checkpointed
        } catch (...) {
            ::_exit(1);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_GT(fs::file_size(folder / "prefs.sqlite3-wal"), 0u); // the write lives only in the log

    SqlitePreferenceStore store(folder.Path());
    EXPECT_EQ(store.GetString("USER"), "saved just before the crash");
}

// A long session of saves of a late-game record: the log must be folded back (by the worker) and
// the game may die at any moment, also while a checkpoint runs, without losing the last save.
TEST_F(SqlitePreferenceStoreTest, TheWorkerKeepsTheLogShortAndADeathDuringACheckpointLosesNothing)
{
    constexpr int kSaves = 600;
    // Lengths differ, as real saves' do, so each is written in full rather than patched in place.
    const auto record = [](int i) { return "save " + std::to_string(i) + std::string(45 * 1024 + i % 5, 'r'); };
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        try {
            SqlitePreferenceStore store(folder.Path());
            // Saves 0 to 579 are each flushed, so each is on disk before the next is queued; 580
            // to 599 are queued without a pause and may overtake one another while they wait. The
            // Flush after the loop makes save 599 durable, and that is the one the parent looks
            // for.
            for (int i = 0; i < kSaves; ++i) {
                store.SetString("USER", record(i));
                // Time passes between saves in a game; the last ones come too fast for the worker.
                if (i < kSaves - 20) store.Flush();
            }
            store.Flush();
            // Whatever the worker is doing now, a checkpoint perhaps.
            ::_exit(store.Writer().Checkpoints() > 0 ? 0 : 3);
        } catch (...) {
            ::_exit(1);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "3: the worker never checkpointed";
    // Without checkpoints the log would hold every save: well over 25 MB.
    EXPECT_LT(fs::file_size(folder / "prefs.sqlite3-wal"), 10u * 1024 * 1024);

    SqlitePreferenceStore store(folder.Path());
    EXPECT_EQ(store.GetString("USER"), record(kSaves - 1));
    EXPECT_EQ(QueryOne(File(), "PRAGMA quick_check"), "ok");
}

// A batch holds the writer back, so every read below must come from the changes still waiting.
TEST_F(SqlitePreferenceStoreTest, ReadsSeeEveryChangeBeforeItIsOnDisk)
{
    SqlitePreferenceStore store(folder.Path());
    // These three are flushed first so that the batch below has committed rows to overrule;
    // without them a waiting delete would look the same as a key that was never stored.
    for (const char* key : {"kept", "deleted", "deleted then set"}) store.SetString(key, "on disk");
    store.Flush();

    const struct {
        const char* key;
        std::optional<std::string> expected;
    } cases[] = {
        {"kept", "on disk"},
        {"new", "first value"},
        {"replaced", "second value"},
        {"deleted", std::nullopt},
        {"deleted then set", "set again"},
        {"set then deleted", std::nullopt},
    };
    {
        PreferenceBatch batch(store);
        store.SetString("new", "first value");
        store.SetString("replaced", "first value");
        store.SetString("replaced", "second value");
        store.DeleteKey("deleted");
        store.DeleteKey("deleted then set");
        store.SetString("deleted then set", "set again");
        store.SetString("set then deleted", "briefly");
        store.DeleteKey("set then deleted");
        // Gives the worker the chance to write too early: if it ignored the batch, it would have
        // done so by the time this returns, and the OnDisk checks below would show it.
        store.Writer().WaitUntilIdle();

        for (const auto& c : cases) {
            // "deleted" shows why reads must consult the waiting changes first: the file still
            // says "on disk", yet the answer has to be nullopt. "deleted then set" shows that the
            // latest waiting change for a key wins.
            EXPECT_EQ(store.GetString(c.key), c.expected) << c.key;
            EXPECT_EQ(store.HasKey(c.key), c.expected.has_value()) << c.key;
        }
        EXPECT_EQ(OnDisk("deleted"), "on disk") << "nothing is written while the batch is open";
        EXPECT_EQ(OnDisk("new"), std::nullopt);
    }
    store.Flush();
    for (const auto& c : cases) {
        EXPECT_EQ(OnDisk(c.key), c.expected) << c.key;
        EXPECT_EQ(store.GetString(c.key), c.expected) << c.key;
    }
}

TEST_F(SqlitePreferenceStoreTest, ARecordAndItsBackupLandInOneTransaction)
{
    SqlitePreferenceStore store(folder.Path());
    store.SetString("USER", "old record");
    store.Flush();
    const int commitsBefore = store.Writer().Commits();
    {
        PreferenceBatch batch(store);
        store.SetString("USER.backup", "old record");
        store.Writer().WaitUntilIdle(); // a writer that took changes one by one would have written this one
        EXPECT_EQ(OnDisk("USER.backup"), std::nullopt);
        store.SetString("USER", "new record");
    }
    store.Flush();
    // Two changes, one commit: a process that dies at any moment leaves either both keys as they
    // were or both changed.
    EXPECT_EQ(store.Writer().Commits(), commitsBefore + 1);
    EXPECT_EQ(OnDisk("USER.backup"), "old record");
    EXPECT_EQ(OnDisk("USER"), "new record");
}

TEST_F(SqlitePreferenceStoreTest, TheLastOfManyQuickChangesIsThereAfterReopening)
{
    {
        SqlitePreferenceStore store(folder.Path());
        // The changes can come faster than they are written, so some may be overtaken while they
        // wait, but the last one for each key must win. The final round has i = 199, which is odd,
        // so "flag" ends as "199" after the delete of round 198.
        for (int i = 0; i < 200; ++i) {
            store.SetString("USER", "save " + std::to_string(i) + std::string(45 * 1024, 'r'));
            store.SetString("USER.savedAt", std::to_string(i));
            if (i % 2 == 0)
                store.DeleteKey("flag");
            else
                store.SetString("flag", std::to_string(i));
        }
    } // no Flush: closing the store writes what still waits
    SqlitePreferenceStore store(folder.Path());
    EXPECT_EQ(store.GetString("USER"), "save 199" + std::string(45 * 1024, 'r'));
    EXPECT_EQ(store.GetString("USER.savedAt"), "199");
    EXPECT_EQ(store.GetString("flag"), "199");
}

// Another program holds the file's write lock: the worker cannot write, and the game hears of it.
TEST_F(SqlitePreferenceStoreTest, AWriteThatFailsIsReportedAndItsChangesAreTriedAgain)
{
    SqlitePreferenceStore store(folder.Path());
    store.SetString("USER", "old record");
    store.Flush();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write. Readers are
    // not blocked in write-ahead mode, which is why OnDisk can still look at the file further
    // down.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;

    store.SetString("USER", "new record");
    try {
        store.Flush();
        ADD_FAILURE() << "a write under another program's lock was reported as done";
    } catch (const PreferenceStoreError& e) {
        EXPECT_NE(std::string(e.what()).find("'USER'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("locked"), std::string::npos) << e.what();
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "locked"), 1);
    EXPECT_EQ(store.GetString("USER"), "new record") << "the change still waits";
    // The call throws to tell the game that saving is failing, but it still takes the change:
    // "now" reaches the disk once the lock is gone.
    EXPECT_THROW(store.SetString("USER.savedAt", "now"), PreferenceStoreError) << "until a write succeeds";
    EXPECT_THROW(store.Flush(), PreferenceStoreError);
    EXPECT_EQ(OnDisk("USER"), "old record");

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_NO_THROW(store.Flush());
    EXPECT_EQ(OnDisk("USER"), "new record");
    EXPECT_EQ(OnDisk("USER.savedAt"), "now");
    EXPECT_NO_THROW(store.SetString("PrivacyPolicy", "TRUE"));
}

// The log grows with every save until a checkpoint; on a nearly full disk it must give its room back
// before a save is called failed.
TEST_F(SqlitePreferenceStoreTest, ANearlyFullDiskTakesEverySaveWhileTheRecordItselfFits)
{
    constexpr int kSaves = 300;
    // Sizes climb from 20000 bytes to 34950 for save 299, so each save needs a little more room
    // than the one before. The letter changes too (save 299 is all 'n'), so an older record cannot
    // pass for the newest.
    const auto record = [](int i) { return std::string(20000 + 50 * i, static_cast<char>('a' + i % 26)); };
    const long long largest = static_cast<long long>(record(kSaves - 1).size());
    // With the free space known, a disk of five largest records (174750 bytes) must do. Without it
    // the store learns of the shortage only from a refused write, and gets six (209700 bytes).
    struct Case {
        const char* what;
        double records; // the disk's size, in the largest record
        bool told;      // the writer is told the free space, as a file system tells it
    };
    // A save needs room for about three and a half records: the old and the new one in the database
    // while one replaces the other, and the new one in the log.
    for (const Case& c : {Case{"free space known", 5, true}, Case{"free space unknown", 6, false}}) {
        SCOPED_TRACE(c.what);
        TempFolder data;
        // Earlier records are in the database, as the store's close leaves them: pages enough for two.
        {
            SqlitePreferenceStore earlier(data.Path());
            // Twice the largest record, 69900 bytes, makes the file grow before the quota exists.
            // The short record that replaces it leaves the freed pages inside the file, to be used
            // again.
            earlier.SetString("USER", std::string(static_cast<size_t>(2 * largest), 'z'));
            earlier.Flush();
            earlier.SetString("USER", record(0));
        }
        // Made after the earlier store has closed and before the next one opens, so the limit
        // meets the saves below. It outlives that store, which may still write while closing.
        QuotaVfs disk(static_cast<long long>(c.records * static_cast<double>(largest)));
        int landed = 0;
        {
            const auto free = [&disk, &c]() -> std::optional<std::uint64_t> {
                if (!c.told) return std::nullopt;
                return disk.Free();
            };
            SqlitePreferenceStore store(data.Path(), free);
            for (int i = 1; i < kSaves; ++i) {
                try {
                    store.SetString("USER", record(i));
                    store.Flush();
                    ++landed;
                } catch (const PreferenceStoreError& e) {
                    ADD_FAILURE() << "save " << i << ": " << e.what();
                    break;
                }
            }
        }
        EXPECT_EQ(landed, kSaves - 1);
        // Guards the test itself: if no write had been refused, the disk would have been too large
        // to show anything about giving room back.
        if (!c.told) {
            EXPECT_GT(disk.Refusals(), 0) << "the disk was full at times, and the log gave its room back";
        }
        SqlitePreferenceStore reopened(data.Path());
        EXPECT_TRUE(reopened.GetString("USER") == record(kSaves - 1)) << "the last save is the one on disk";
    }
}

TEST_F(SqlitePreferenceStoreTest, ARecordBiggerThanTheFreeSpaceIsAFailedSaveAndTheOldOneStays)
{
    // The disk holds 65536 bytes and the record is 131072, so no checkpoint can make it fit.
    // Declared before the store, the disk is destroyed after it and is still there when the store
    // closes.
    QuotaVfs disk(64 * 1024);
    SqlitePreferenceStore store(folder.Path());
    store.SetString("USER", "old record");
    store.Flush();
    LogCapture log;
    store.SetString("USER", std::string(128 * 1024, 'n'));
    try {
        store.Flush();
        ADD_FAILURE() << "a record bigger than the disk was reported as saved";
    } catch (const PreferenceStoreError& e) {
        EXPECT_NE(std::string(e.what()).find("'USER'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("full"), std::string::npos) << e.what();
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "full"), 1);
    EXPECT_EQ(OnDisk("USER"), "old record");
}

TEST_F(SqlitePreferenceStoreTest, FileThatIsNotADatabaseIsMovedAsideAndAFreshStoreStarts)
{
    // The text lacks the header that a SQLite file begins with, and its 5026 bytes have to turn up
    // unchanged under the new name.
    const std::string garbage = "this was never a database\n" + std::string(5000, '\x7f');
    WriteBytes(File(), garbage);
    {
        LogCapture log;
        SqlitePreferenceStore store(folder.Path());

        const fs::path aside = folder / "prefs.sqlite3.corrupt";
        EXPECT_EQ(store.RecoveredFrom(), aside);
        EXPECT_EQ(ReadBytes(aside), garbage);
        EXPECT_EQ(log.Count(LogLevel::Warning, "prefs.sqlite3.corrupt"), 1);
        EXPECT_FALSE(store.HasKey("USER"));
        store.SetString("USER", "fresh");
    }
    SqlitePreferenceStore reopened(folder.Path());
    EXPECT_TRUE(reopened.RecoveredFrom().empty());
    EXPECT_EQ(reopened.GetString("USER"), "fresh");
}

TEST_F(SqlitePreferenceStoreTest, EarlierBackupsAreNeverOverwritten)
{
    WriteBytes(folder / "prefs.sqlite3.corrupt", "first backup");
    WriteBytes(folder / "prefs.sqlite3.corrupt.1", "second backup");
    WriteBytes(File(), "third broken file, not a database at all");

    // The search for a name has to skip those already taken: ".corrupt" and ".corrupt.1" exist, so
    // the broken file becomes ".corrupt.2".
    SqlitePreferenceStore store(folder.Path());

    EXPECT_EQ(store.RecoveredFrom(), folder / "prefs.sqlite3.corrupt.2");
    EXPECT_EQ(ReadBytes(folder / "prefs.sqlite3.corrupt"), "first backup");
    EXPECT_EQ(ReadBytes(folder / "prefs.sqlite3.corrupt.1"), "second backup");
    EXPECT_EQ(ReadBytes(folder / "prefs.sqlite3.corrupt.2"), "third broken file, not a database at all");
}

TEST_F(SqlitePreferenceStoreTest, DamagedDatabaseKeepsItsBytesAndTheEntriesThatCanStillBeRead)
{
    constexpr int kEntries = 40;
    auto key = [](int i) { return "key" + std::to_string(100 + i); };
    const std::string value(3000, 'v'); // about one entry a page
    {
        SqlitePreferenceStore store(folder.Path());
        for (int i = 0; i < kEntries; ++i) store.SetString(key(i), value);
    }
    // Read after the store has closed, when its entries are in the main file; before that, some
    // might have been in the log only.
    std::string bytes = ReadBytes(File());
    const std::size_t pageSize = 4096;
    ASSERT_GT(bytes.size(), pageSize * 20);
    // Counts back from the end to a page well away from the header and schema at the front: a file
    // of 45 pages gives index 35. Filling its first 8 bytes with 0xff spoils the page header, so
    // SQLite rejects that page while others can still be read.
    const std::size_t damagedPage = bytes.size() / pageSize - 10;
    bytes.replace(damagedPage * pageSize, 8, std::string(8, '\xff'));
    WriteBytes(File(), bytes);

    LogCapture log;
    SqlitePreferenceStore store(folder.Path());

    EXPECT_EQ(ReadBytes(folder / "prefs.sqlite3.corrupt"), bytes);
    int kept = 0;
    for (int i = 0; i < kEntries; ++i) {
        if (auto stored = store.GetString(key(i))) {
            EXPECT_EQ(*stored, value);
            ++kept;
        }
    }
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, kEntries);
    // Ties the warning to what the store really returns: with 37 entries kept it must speak of 37.
    EXPECT_EQ(log.Count(LogLevel::Warning, std::to_string(kept) + " entries that could still be read"), 1);
}

namespace {
// A database file holding `entries`, written without the store (rollback journal: one self-contained file).
void WriteDatabase(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)", nullptr, nullptr, nullptr);
    for (const auto& [key, value] : entries) {
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES(?1, ?2)", -1, &insert, nullptr);
        sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, value.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_finalize(insert);
    }
    sqlite3_close(db);
}

// The record first, then enough filler that a page far from it can be damaged.
std::string DamagedDatabaseBytes(const fs::path& scratch)
{
    std::vector<std::pair<std::string, std::string>> entries{{"USER", "the record"}};
    for (int i = 0; i < 40; ++i) entries.emplace_back("filler" + std::to_string(100 + i), std::string(3000, 'f'));
    WriteDatabase(scratch, entries);
    std::string bytes = ReadBytes(scratch);
    const std::size_t pageSize = 4096;
    bytes.replace((bytes.size() / pageSize - 5) * pageSize, 8, std::string(8, '\xff'));
    fs::remove(scratch);
    return bytes;
}

struct InterruptedSalvage {
    const char* what;
    std::function<void(const fs::path& folder)> leave; // what the interrupted run left in the folder
};

} // namespace

// Whenever the game dies while a damaged store is being salvaged, or an older version left the salvaged
// entries behind, the next start has the record back.
TEST_F(SqlitePreferenceStoreTest, ASalvageCutShortFinishesAtTheNextStart)
{
    const InterruptedSalvage cases[] = {
        {"killed after the damaged file was moved aside",
         [](const fs::path& f) {
             // The set-aside file is plain text, so the record can come only from the finished
             // salvage file.
             WriteBytes(f / "prefs.sqlite3.corrupt", "this was never a database, or is no longer one");
             WriteDatabase(f / "prefs.sqlite3.salvage", {{"USER", "the record"}});
         }},
        {"killed while the salvaged store was being built",
         [](const fs::path& f) {
             // Here the salvage file is the useless one, so the record has to be read again from
             // the damaged database, which is still under its own name.
             WriteBytes(f / "prefs.sqlite3", DamagedDatabaseBytes(f / "scratch.sqlite3"));
             WriteBytes(f / "prefs.sqlite3.salvage", "half a database");
         }},
        {"an earlier version started an empty store beside the damaged one",
         [](const fs::path& f) {
             // The record sits in the damaged file, while the store in use opens well and lacks
             // it. A start that only checked whether the main file opens would miss the record.
             WriteBytes(f / "prefs.sqlite3.corrupt", DamagedDatabaseBytes(f / "scratch.sqlite3"));
             WriteDatabase(f / "prefs.sqlite3", {{"PrivacyPolicy", "TRUE"}});
         }},
    };
    for (const InterruptedSalvage& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder data;
        c.leave(data.Path());
        LogCapture log;
        {
            SqlitePreferenceStore store(data.Path());
            EXPECT_EQ(store.GetString("USER"), "the record");
            EXPECT_FALSE(fs::exists(data.Path() / "prefs.sqlite3.salvage"));
            EXPECT_TRUE(fs::exists(data.Path() / "prefs.sqlite3.corrupt")) << "the damaged bytes are kept";
            EXPECT_EQ(log.Count(LogLevel::Warning, ""), 1) << "one line says what happened";
        }
        SqlitePreferenceStore again(data.Path());
        EXPECT_EQ(again.GetString("USER"), "the record");
    }
}

TEST_F(SqlitePreferenceStoreTest, UnusableLocationsFailWithTheReason)
{
    WriteBytes(folder / "plain-file", "x");
    fs::create_directory(folder / "holder");
    fs::create_directory(folder / "holder" / SqlitePreferenceStore::kFileName); // a folder where the file goes

    const struct {
        fs::path dataFolder;
        const char* expected;
    } cases[] = {
        {folder / "plain-file" / "sub", "does not exist or is not a folder"},
        {folder / "missing", "does not exist or is not a folder"},
        {folder / "holder", "cannot open preference store"},
    };
    for (const auto& c : cases) {
        try {
            SqlitePreferenceStore store(c.dataFolder);
            ADD_FAILURE() << "opened a store in " << c.dataFolder;
        } catch (const PreferenceStoreError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.dataFolder.string()), std::string::npos) << e.what();
        }
    }
    // A folder in the way is not a corrupt database: it must stay where it is and not be moved
    // aside as a broken file would be.
    EXPECT_TRUE(fs::is_directory(folder / "holder" / SqlitePreferenceStore::kFileName));
    EXPECT_FALSE(fs::exists(folder / "holder" / "prefs.sqlite3.corrupt"));
}
TEST_F(SqlitePreferenceStoreTest, ReadOnlyFolderFailsWithTheReason)
{
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    fs::create_directory(folder / "locked");
    // Read and execute let the store look into the folder, but creating the database file in it
    // needs the missing write bit.
    fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    try {
        SqlitePreferenceStore store(folder / "locked");
        ADD_FAILURE() << "opened a store in a read-only folder";
    } catch (const PreferenceStoreError& e) {
        EXPECT_NE(std::string(e.what()).find("Permission denied"), std::string::npos) << e.what();
    }
    fs::permissions(folder / "locked", fs::perms::owner_all);
}
} // namespace
