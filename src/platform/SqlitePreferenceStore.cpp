#include "platform/SqlitePreferenceStore.h"

#include "platform/Log.h"
#include "platform/WalCheckpointer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {
std::string Quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

bool IsCorruption(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Leaves a statement ready for its next use however the step ended.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit()
    {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

void BindText(sqlite3_stmt* statement, int index, const std::string& text)
{
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Like rename(2), but never replaces an existing file: a name taken by an earlier backup is skipped.
bool RenameNoReplace(const fs::path& from, const fs::path& to, int& error)
{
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

bool Exists(const fs::path& path)
{
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

fs::path WithSuffix(const fs::path& path, const char* suffix)
{
    return fs::path(path.string() + suffix);
}

// Waits out a lock for up to a second, as a busy timeout would, but in short naps. (A busy timeout
// also makes SQLite block on file locks it would otherwise only try, so a save would sit out the
// worker's whole checkpoint.)
int WaitBriefly(void*, int attempts)
{
    constexpr int kShortNaps = 20, kShortNapMicros = 100, kNapMicros = 1000;
    constexpr long kLimitMicros = long{SqlitePreferenceStore::kBusyWaitMilliseconds} * 1000;
    const long waited = attempts < kShortNaps
                            ? long{attempts} * kShortNapMicros
                            : long{kShortNaps} * kShortNapMicros + long{attempts - kShortNaps} * kNapMicros;
    if (waited >= kLimitMicros) return 0;
    ::usleep(attempts < kShortNaps ? kShortNapMicros : kNapMicros);
    return 1;
}

// After every commit on the main connection: hands the checkpoint to the worker once the log is long.
int OnCommit(void* checkpointer, sqlite3* db, const char*, int pages)
{
    if (pages >= WalCheckpointer::kPagesTooMany)
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    else if (pages >= WalCheckpointer::kPagesPerCheckpoint)
        static_cast<WalCheckpointer*>(checkpointer)->Request();
    return SQLITE_OK;
}
} // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& dataFolder) : file_(dataFolder / kFileName)
{
    std::error_code ec;
    if (!fs::is_directory(dataFolder, ec))
        throw PreferenceStoreError("cannot open preference store: data folder " + Quoted(dataFolder) +
                                   " does not exist or is not a folder");

    Entries salvaged;
    if (TryOpen(salvaged) == OpenResult::Ready) return;

    MoveCorruptFileAside();
    if (TryOpen(salvaged) != OpenResult::Ready) Fail("a fresh preference store reads as corrupt", SQLITE_CORRUPT);

    if (!salvaged.empty()) {
        try {
            Execute("BEGIN");
            for (const auto& [key, value] : salvaged) SetString(key, value);
            Execute("COMMIT");
        } catch (...) {
            Close(); // no destructor runs for an object whose constructor throws
            throw;
        }
    }
    std::string line = "Preference store " + Quoted(file_) + " is damaged or not a database; moved it aside as " +
                       Quoted(movedAside_) + " and started a fresh store";
    if (!salvaged.empty()) line += " with the " + std::to_string(salvaged.size()) + " entries that could still be read";
    EngineLog::Warning(line);
}

SqlitePreferenceStore::~SqlitePreferenceStore()
{
    Close();
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::TryOpen(Entries& salvaged)
{
    const int opened = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) Fail("cannot open preference store", opened);
    sqlite3_extended_result_codes(db_, 1);
    if (sqlite3_db_readonly(db_, "main") == 1) {
        Close();
        throw PreferenceStoreError("preference store " + Quoted(file_) +
                                   " is read-only; check the permissions of the file and its folder");
    }
    // A save runs on the main loop: a store locked by another program fails it quickly, and the next
    // save tries again.
    sqlite3_busy_handler(db_, WaitBriefly, nullptr);

    // Read everything once before writing anything, so a damaged file is found now and not in the
    // middle of a save.
    const int check = CheckIntegrity();
    if (IsCorruption(check)) {
        salvaged = ReadableEntries();
        // A close would fold the WAL into the damaged file; leave both exactly as they are.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Close();
        return OpenResult::Corrupt;
    }
    if (check != SQLITE_OK) Fail("cannot read preference store", check);

    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=NORMAL");
    Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    select_ = Prepare("SELECT value FROM prefs WHERE key = ?1");
    upsert_ =
        Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
    // The worker checkpoints instead of the commit that happens to cross the limit.
    checkpointer_ = std::make_unique<WalCheckpointer>(file_);
    sqlite3_wal_autocheckpoint(db_, 0);
    sqlite3_wal_hook(db_, OnCommit, checkpointer_.get());
    return OpenResult::Ready;
}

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

SqlitePreferenceStore::Entries SqlitePreferenceStore::ReadableEntries()
{
    Entries entries;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            if (key == nullptr || value == nullptr) continue;
            entries.emplace_back(std::string(key, sqlite3_column_bytes(statement, 0)),
                                 std::string(value, sqlite3_column_bytes(statement, 1)));
        }
    }
    sqlite3_finalize(statement);
    return entries;
}

void SqlitePreferenceStore::MoveCorruptFileAside()
{
    for (int number = 0;; ++number) {
        fs::path target = WithSuffix(file_, ".corrupt");
        if (number > 0) target = WithSuffix(target, ("." + std::to_string(number)).c_str());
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

void SqlitePreferenceStore::Close()
{
    checkpointer_.reset(); // its connection goes first; the main one folds in the rest as it closes
    for (sqlite3_stmt** statement : {&select_, &upsert_, &delete_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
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

void SqlitePreferenceStore::Fail(const std::string& what, int code)
{
    std::string reason = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    // SQLite's own errno is that of its last attempt, often not the one that matters; ask directly.
    if (::access(file_.parent_path().c_str(), W_OK) != 0)
        reason += std::string(" (the folder is not writable: ") + std::strerror(errno) + ")";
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
    ResetOnExit reset(select_);
    BindText(select_, 1, key);
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_DONE) return std::nullopt;
    Check(rc, SQLITE_ROW, "cannot read preference '" + key + "'");
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
    if (text == nullptr) return std::string();
    return std::string(text, sqlite3_column_bytes(select_, 0));
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value)
{
    ResetOnExit reset(upsert_);
    BindText(upsert_, 1, key);
    BindText(upsert_, 2, value);
    Check(sqlite3_step(upsert_), SQLITE_DONE, "cannot save preference '" + key + "'");
}

void SqlitePreferenceStore::DeleteKey(const std::string& key)
{
    ResetOnExit reset(delete_);
    BindText(delete_, 1, key);
    Check(sqlite3_step(delete_), SQLITE_DONE, "cannot delete preference '" + key + "'");
}
