/*
 * Keeps string preferences in one SQLite file and repairs that file when it turns out to be
 * damaged. The constructor settles any salvage that was cut short, then opens and checks the file;
 * on corruption it builds a second file from the readable rows, moves the damaged one aside and
 * renames the new one into place. After that, reads ask the writer for waiting changes before they
 * query the table through this object's own connection, while changes go to the writer alone.
 * Setup errors close everything before they throw, because a constructor that throws gets no
 * destructor call.
 */
#include "platform/SqlitePreferenceStore.h"

#include "platform/Log.h"
#include "platform/PreferenceWriter.h"
#include "platform/SqliteSupport.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

using namespace SqliteSupport;

namespace {
// Extended result codes keep the primary code in their low byte, so the mask catches each variant:
// 267 & 0xff is 11, SQLITE_CORRUPT. Other failures, such as a lock, must not count here, since a
// true result gets the file moved aside.
bool IsCorruption(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Like rename(2), but never replaces an existing file: a name taken by an earlier backup is skipped.
bool RenameNoReplace(const fs::path& from, const fs::path& to, int& error)
{
    // The kernel tests and renames in one step. Only EINVAL and ENOSYS, meaning that the flag or
    // the call is not supported, lead to the fallback below; other errors go back to the caller.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    error = errno;
    if (error != EINVAL && error != ENOSYS) return false;
    // The file system cannot refuse to replace; check first instead (only this process writes here).
    std::error_code ec;
    if (fs::symlink_status(to, ec).type() != fs::file_type::not_found) {
        error = EEXIST;
        return false;
    }
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    error = errno;
    return false;
}

// Looks at the name itself without following links, so a dangling link counts as present. A status
// that cannot be read also counts as present, which keeps callers from treating the name as free.
bool Exists(const fs::path& path)
{
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Appends to the whole file name, as SQLite does for its companions: prefs.sqlite3 with -wal gives
// prefs.sqlite3-wal. Replacing the extension or joining with a slash would name another file.
fs::path WithSuffix(const fs::path& path, const char* suffix)
{
    return fs::path(path.string() + suffix);
}
} // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& dataFolder,
                                             std::function<std::optional<std::uint64_t>()> freeSpace)
    : file_(dataFolder / kFileName), freeSpace_(std::move(freeSpace))
{
    std::error_code ec;
    if (!fs::is_directory(dataFolder, ec))
        throw PreferenceStoreError("cannot open preference store: data folder " + Quoted(dataFolder) +
                                   " does not exist or is not a folder");

    // Has to come before TryOpen(), which creates a missing file. An empty new store would make a
    // complete salvage look like one cut short while it was built, and the salvage would be
    // deleted.
    FinishInterruptedSalvage();
    Entries salvaged;
    if (TryOpen(salvaged) == OpenResult::Ready) {
        try {
            SalvageAgainIfEmpty();
        } catch (...) {
            Close(); // no destructor runs for an object whose constructor throws
            throw;
        }
        return;
    }

    // The salvaged store is built beside the damaged one and takes its place only once it is complete:
    // a death at any moment leaves either the damaged file in place or the complete salvage beside it.
    const fs::path salvage = WithSuffix(file_, kSalvageSuffix);
    // If this throws, the damaged file has not been touched yet, and the next opening starts the
    // salvage over.
    BuildSalvagedStore(salvage, salvaged);
    MoveCorruptFileAside();
    int error = 0;
    if (!RenameNoReplace(salvage, file_, error))
        throw PreferenceStoreError("cannot put the salvaged preference store " + Quoted(salvage) +
                                   " in place: " + std::strerror(error));
    // Opens the file now in place, which also sets up the read statement and the writer. TryOpen()
    // changes `salvaged` only when it reports corruption, so the count in the warning below is
    // still that of the first attempt.
    if (TryOpen(salvaged) != OpenResult::Ready) Fail("a fresh preference store reads as corrupt", SQLITE_CORRUPT);
    std::string line = "Preference store " + Quoted(file_) + " is damaged or not a database; moved it aside as " +
                       Quoted(movedAside_) + " and started a fresh store";
    if (!salvaged.empty()) line += " with the " + std::to_string(salvaged.size()) + " entries that could still be read";
    EngineLog::Warning(line);
}

// Works out from the two names how far an earlier salvage came. Both present means that the
// damaged file was not yet moved, so the copy is dropped; the salvage alone means that it was
// finished and only needs its final name.
void SqlitePreferenceStore::FinishInterruptedSalvage()
{
    const fs::path salvage = WithSuffix(file_, kSalvageSuffix);
    if (!Exists(salvage)) return;
    std::error_code ec;
    if (Exists(file_)) {
        // Cut short while it was built: the damaged file is still in place and is salvaged again.
        fs::remove(salvage, ec);
        for (const char* suffix : {"-journal", "-wal", "-shm"}) fs::remove(WithSuffix(salvage, suffix), ec);
        return;
    }
    // Complete, and the damaged file already moved aside: only the last step was missing.
    int error = 0;
    if (!RenameNoReplace(salvage, file_, error))
        throw PreferenceStoreError("cannot put the salvaged preference store " + Quoted(salvage) +
                                   " in place: " + std::strerror(error));
    EngineLog::Warning("Preference store " + Quoted(file_) +
                       " was being salvaged when the game stopped; the salvaged "
                       "store is now in place");
}

// Writes the entries to a new database in a single transaction. Each step runs only while rc is
// SQLITE_OK, so the first failure skips to the cleanup, which removes the partial file and throws.
void SqlitePreferenceStore::BuildSalvagedStore(const fs::path& salvage, const Entries& entries)
{
    std::error_code ec;
    // The CREATE TABLE below has no IF NOT EXISTS and would fail on a leftover file that already
    // holds the table.
    fs::remove(salvage, ec);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(salvage.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // A rollback journal and a full sync: once closed, the file alone holds every entry.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db,
                          "PRAGMA synchronous=FULL; BEGIN; "
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
                          nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // A damaged table may return the same key twice. With OR REPLACE the later row wins, where a
    // plain INSERT would break the primary key and abandon the whole salvage.
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES(?1, ?2)", -1, &insert, nullptr);
    for (auto it = entries.begin(); rc == SQLITE_OK && it != entries.end(); ++it) {
        // Resets the statement at the end of each pass, ready for the next row. The texts are
        // bound without a copy, which works because `entries` outlives the step.
        ResetOnExit reset(insert);
        BindText(insert, 1, it->first);
        BindText(insert, 2, it->second);
        rc = sqlite3_step(insert);
        // A successful insert ends in SQLITE_DONE; it is turned into SQLITE_OK so that the loop
        // condition and the COMMIT below see success.
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(insert);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    // The message belongs to the connection, so it has to be copied before the close.
    const std::string reason = rc == SQLITE_OK ? "" : Reason(db, rc, salvage);
    sqlite3_close_v2(db);
    if (rc == SQLITE_OK) return;
    fs::remove(salvage, ec);
    throw PreferenceStoreError("preference store " + Quoted(file_) +
                               " is damaged, and its entries cannot be salvaged beside it: " + reason);
}

// Fills a store that lacks kRecordKey from the latest .corrupt copy, provided that copy has the
// key. Once the key is stored, later openings return at the first line. If no copy exists, or it
// cannot be opened, the store stays as it is.
void SqlitePreferenceStore::SalvageAgainIfEmpty()
{
    if (HasKey(kRecordKey)) return;
    // The newest copy moved aside; an earlier version may have started this store empty beside it.
    fs::path newest;
    // Backup names are tried in order up to the first gap: with .corrupt and .corrupt.1 present
    // and .corrupt.2 missing, `newest` ends as .corrupt.1.
    for (int number = 0;; ++number) {
        fs::path candidate = WithSuffix(file_, ".corrupt");
        if (number > 0) candidate = WithSuffix(candidate, ("." + std::to_string(number)).c_str());
        if (!Exists(candidate)) break;
        newest = candidate;
    }
    if (newest.empty()) return;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(newest.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return;
    }
    // Its bytes stay as they are: no checkpoint folds its log in.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Entries entries = ReadableEntries(db);
    sqlite3_close_v2(db);
    const auto record =
        std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.first == kRecordKey; });
    if (record == entries.end()) return;
    {
        // The inner block destroys the batch before Flush() is called. Keys the store already has
        // keep their present value, as they are newer than the backup.
        PreferenceBatch batch(*this);
        for (const auto& [key, value] : entries)
            if (!HasKey(key)) SetString(key, value);
    }
    Flush();
    EngineLog::Warning("Preference store " + Quoted(file_) + " had no record; took the " +
                       std::to_string(entries.size()) + " entries that could be read from " + Quoted(newest));
}

SqlitePreferenceStore::~SqlitePreferenceStore()
{
    Close();
}

// Ends in one of three ways: Ready with the connection, read statement and writer set up; Corrupt
// with everything closed and the readable rows in `salvaged`; or an exception for any other
// failure, which leaves the file where it is.
SqlitePreferenceStore::OpenResult SqlitePreferenceStore::TryOpen(Entries& salvaged)
{
    const int opened = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) Fail("cannot open preference store", opened);
    sqlite3_extended_result_codes(db_, 1);
    // SQLite may open a write-protected file read-only without reporting an error. Asking here
    // gives a clear message at startup instead of a failure at the first write.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        Close();
        throw PreferenceStoreError("preference store " + Quoted(file_) +
                                   " is read-only; check the permissions of the file and its folder");
    }
    // A store locked by another program fails quickly, and the next try may succeed.
    sqlite3_busy_handler(db_, WaitBriefly, nullptr);

    // Read everything once before writing anything, so a damaged file is found now and not in the
    // middle of a save.
    const int check = CheckIntegrity();
    if (IsCorruption(check)) {
        // The rows have to be read while the connection is still open, before the caller moves the
        // file.
        salvaged = ReadableEntries(db_);
        // A close would fold the WAL into the damaged file; leave both exactly as they are.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Close();
        return OpenResult::Corrupt;
    }
    if (check != SQLITE_OK) Fail("cannot read preference store", check);

    // WAL mode is stored in the database file, but the synchronous level belongs to this
    // connection and has to be set at each opening.
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=NORMAL");
    Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    select_ = Prepare("SELECT value FROM prefs WHERE key = ?1");
    try {
        writer_ = std::make_unique<PreferenceWriter>(file_, freeSpace_);
    } catch (...) {
        Close();
        throw;
    }
    return OpenResult::Ready;
}

// Turns the rows of quick_check into one result code. A sound database gives the single row "ok";
// any other text becomes SQLITE_CORRUPT. An error while stepping is returned unchanged, so a
// locked file is not mistaken for a damaged one.
int SqlitePreferenceStore::CheckIntegrity()
{
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        return rc;
    }
    bool healthy = true;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (line == nullptr || std::strcmp(line, "ok") != 0) healthy = false;
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return rc;
    return healthy ? SQLITE_OK : SQLITE_CORRUPT;
}

// Collects rows until the first step that does not yield one, so damage midway keeps the rows
// before it. If the table cannot be queried at all, the result is empty, and the salvage goes on
// with no entries.
SqlitePreferenceStore::Entries SqlitePreferenceStore::ReadableEntries(sqlite3* db)
{
    Entries entries;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            // SQLite allows NULL in a TEXT primary key, and a damaged row may lack its value. Such
            // rows are skipped, since constructing a string from a null pointer is undefined.
            if (key == nullptr || value == nullptr) continue;
            entries.emplace_back(std::string(key, sqlite3_column_bytes(statement, 0)),
                                 std::string(value, sqlite3_column_bytes(statement, 1)));
        }
    }
    sqlite3_finalize(statement);
    return entries;
}

// Takes the first free name in the series .corrupt, .corrupt.1, .corrupt.2 and so on, and records
// it in movedAside_.
void SqlitePreferenceStore::MoveCorruptFileAside()
{
    for (int number = 0;; ++number) {
        fs::path target = WithSuffix(file_, ".corrupt");
        if (number > 0) target = WithSuffix(target, ("." + std::to_string(number)).c_str());
        // A name whose -wal or -shm is taken is passed over, because the journals must move under
        // the same name as their database.
        if (Exists(WithSuffix(target, "-wal")) || Exists(WithSuffix(target, "-shm"))) continue;

        int error = 0;
        if (!RenameNoReplace(file_, target, error)) {
            if (error == EEXIST) continue;
            throw PreferenceStoreError("preference store " + Quoted(file_) +
                                       " is corrupt and cannot be moved aside: " + std::strerror(error));
        }
        movedAside_ = target;
        // The journal files belong to the damaged file; next to a fresh one they would be replayed into it.
        for (const char* suffix : {"-wal", "-shm"}) {
            const fs::path journal = WithSuffix(file_, suffix);
            if (!Exists(journal)) continue;
            if (!RenameNoReplace(journal, WithSuffix(target, suffix), error))
                throw PreferenceStoreError("cannot move " + Quoted(journal) + " aside: " + std::strerror(error));
        }
        return;
    }
}

// Can be called again after a failed setup, since each member is null afterwards. The statement is
// finalized before its connection, which could otherwise not be released fully.
void SqlitePreferenceStore::Close()
{
    writer_.reset(); // flushes, and its connection goes first; this one folds the log in as it closes
    sqlite3_finalize(select_);
    select_ = nullptr;
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
}

sqlite3_stmt* SqlitePreferenceStore::Prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (rc != SQLITE_OK) Fail("cannot prepare preference store", rc);
    return statement;
}

void SqlitePreferenceStore::Execute(const char* sql)
{
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    sqlite3_free(message);
    if (rc != SQLITE_OK) Fail("cannot set up preference store", rc);
}

// For setup errors: takes the reason while db_ is still open, then closes everything and throws.
// Check() is the counterpart for reads and leaves the store open, so one failed read does not end
// its use.
void SqlitePreferenceStore::Fail(const std::string& what, int code)
{
    const std::string reason = Reason(db_, code, file_);
    Close();
    throw PreferenceStoreError(what + " " + Quoted(file_) + ": " + reason);
}

void SqlitePreferenceStore::Check(int rc, int expected, const std::string& what) const
{
    if (rc == expected) return;
    std::string reason = sqlite3_errmsg(db_);
    throw PreferenceStoreError(what + " in " + Quoted(file_) + ": " + reason);
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const
{
    return GetString(key).has_value();
}

std::optional<std::string> SqlitePreferenceStore::GetString(const std::string& key) const
{
    // A waiting change decides the answer by itself, even when the table still holds an older row
    // for the key.
    if (PreferenceWriter::Lookup waiting = writer_->Find(key); waiting.waiting) return std::move(waiting.value);
    // Without the reset on every way out, the finished step would keep its read transaction open
    // and hold back checkpoints of the log.
    ResetOnExit reset(select_);
    BindText(select_, 1, key);
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_DONE) return std::nullopt;
    Check(rc, SQLITE_ROW, "cannot read preference '" + key + "'");
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
    // Having a row means that the key exists, so a null text pointer becomes an empty string and
    // not nullopt.
    if (text == nullptr) return std::string();
    return std::string(text, sqlite3_column_bytes(select_, 0));
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value)
{
    // Only the writer gets the change; GetString() finds it there until it reaches the table.
    writer_->Set(key, value);
}

void SqlitePreferenceStore::DeleteKey(const std::string& key)
{
    writer_->Delete(key);
}

void SqlitePreferenceStore::Flush()
{
    writer_->Flush();
}

void SqlitePreferenceStore::BeginBatch()
{
    writer_->BeginBatch();
}

void SqlitePreferenceStore::EndBatch()
{
    writer_->EndBatch();
}
