#include "platform/PreferenceWriter.h"

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/SqliteSupport.h"

#include <algorithm>
#include <stdexcept>
#include <sys/statvfs.h>
#include <utility>
#include <vector>

using namespace SqliteSupport;

namespace {
// SQLite calls this on the committing thread, so logPages_ needs no lock. Any result but SQLITE_OK
// would make the finished commit report an error.
int RememberLogLength(void* pages, sqlite3*, const char*, int length)
{
    *static_cast<int*>(pages) = length;
    return SQLITE_OK;
}

PreferenceWriter::FreeSpace FreeSpaceOf(const std::filesystem::path& folder)
{
    return [folder]() -> std::optional<std::uint64_t> {
        struct statvfs disk {};
        if (::statvfs(folder.c_str(), &disk) != 0) return std::nullopt;
        return static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
    };
}

[[noreturn]] void Throw(const std::string& failure, bool log)
{
    if (log) EngineLog::Error("Preference store: " + failure + "; the changes wait for the next try");
    throw PreferenceStoreError(failure);
}
} // namespace

PreferenceWriter::PreferenceWriter(const std::filesystem::path& file, FreeSpace freeSpace)
    : file_(file), freeSpace_(freeSpace ? std::move(freeSpace) : FreeSpaceOf(file.parent_path()))
{
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_handler(db_, WaitBriefly, nullptr);
        // Closing must not checkpoint here; the owner's connection folds the log in as it closes.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_wal_autocheckpoint(db_, 0);
        sqlite3_wal_hook(db_, RememberLogLength, &logPages_);
        // Per connection: a commit reaches the log, the log reaches the disk at a checkpoint; a crash of
        // the game loses nothing that was committed.
        rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        // Some builds zero every freed page, which doubles the log a save writes (the old record's pages).
        if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "PRAGMA secure_delete=FAST", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(
            db_, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
            -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &delete_,
                                nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_stmt* pageSize = nullptr;
        rc = sqlite3_prepare_v2(db_, "PRAGMA page_size", -1, &pageSize, nullptr);
        if (rc == SQLITE_OK && sqlite3_step(pageSize) == SQLITE_ROW) pageSize_ = sqlite3_column_int(pageSize, 0);
        sqlite3_finalize(pageSize);
    }

    if (rc != SQLITE_OK) {
        const std::string reason = Reason(db_, rc, file_);
        Close();
        throw PreferenceStoreError("cannot open preference store " + Quoted(file_) + " for writing: " + reason);
    }
    worker_ = std::thread([this] { Run(); });
}

PreferenceWriter::~PreferenceWriter()
{
    try {
        {
            std::lock_guard lock(mutex_);
            // A batch left open would make Flush() throw and keep the worker from writing.
            openBatches_ = 0;
        }
        Flush();
    } catch (const std::exception&) {
        EngineLog::Error("Preference store " + Quoted(file_) +
                         " closed with changes it could not write; they are lost");
    }
    {
        std::lock_guard lock(mutex_);
        // After a failed flush stalled_ is still set, so the worker leaves instead of retrying and
        // the join below ends.
        stop_ = true;
    }
    wake_.notify_one();
    worker_.join();
    Close();
}

void PreferenceWriter::Set(const std::string& key, std::string value)
{
    Put(key, std::move(value));
}

void PreferenceWriter::Delete(const std::string& key)
{
    Put(key, std::nullopt);
}

void PreferenceWriter::Put(const std::string& key, std::optional<std::string> value)
{
    std::string failure;
    bool log = false;
    {
        std::lock_guard lock(mutex_);
        // A key has one entry, which takes the newest order number: setting a, b, then a again
        // writes b first and a last.
        Change& change = waiting_[key];
        change.value.swap(value); // the replaced text is freed after the lock
        change.order = nextOrder_++;
        stalled_ = false;
        // The change is already stored here, so an exception from this call reports the earlier
        // failed write and does not mean that the new change was refused.
        if (!failure_.empty()) {
            failure = failure_;
            log = !failureLogged_;
            failureLogged_ = true;
        }
    }
    wake_.notify_one();
    if (!failure.empty()) Throw(failure, log);
}

PreferenceWriter::Lookup PreferenceWriter::Find(const std::string& key) const
{
    std::lock_guard lock(mutex_);
    // waiting_ goes first because it is newer: with "1" being written and "2" waiting, the answer
    // is "2". A deletion answers true with no value.
    for (const Changes* changes : {&waiting_, &inFlight_})
        if (const auto it = changes->find(key); it != changes->end()) return {true, it->second.value};
    return {};
}

void PreferenceWriter::BeginBatch()
{
    std::lock_guard lock(mutex_);
    ++openBatches_;
}

void PreferenceWriter::EndBatch()
{
    {
        std::lock_guard lock(mutex_);
        if (openBatches_ > 0) --openBatches_;
    }
    wake_.notify_one();
}

void PreferenceWriter::Flush()
{
    std::unique_lock lock(mutex_);
    // The worker writes nothing while a batch is open, so waiting here would never end.
    if (openBatches_ > 0) throw std::logic_error("the preference store cannot flush inside a batch");
    // A write already running must end first; if it fails, its changes are back in waiting_ and
    // its failure is not mistaken for that of the retry below.
    written_.wait(lock, [this] { return !writing_; });
    if (waiting_.empty()) return;
    // What waits now, after a failure too, is tried once more.
    const int failuresBefore = failures_;
    stalled_ = false;
    wake_.notify_one();
    // The counter is compared, not failure_, which may still hold the text of an older failure.
    written_.wait(lock, [&] { return (waiting_.empty() && !writing_) || failures_ != failuresBefore; });
    if (failures_ == failuresBefore) return;
    const bool log = !failureLogged_;
    failureLogged_ = true;
    const std::string failure = failure_;
    lock.unlock();
    Throw(failure, log);
}

void PreferenceWriter::WaitUntilIdle()
{
    std::unique_lock lock(mutex_);
    // This also returns when a batch is open or the last write failed, so changes may still be
    // waiting.
    written_.wait(lock, [this] { return !writing_ && !MayWrite(); });
}

int PreferenceWriter::Commits() const
{
    std::lock_guard lock(mutex_);
    return commits_;
}

int PreferenceWriter::Checkpoints() const
{
    std::lock_guard lock(mutex_);
    return checkpoints_;
}

// The caller must hold mutex_.
bool PreferenceWriter::MayWrite() const
{
    return !waiting_.empty() && openBatches_ == 0 && !stalled_;
}

void PreferenceWriter::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || MayWrite(); });
        if (!MayWrite()) return; // stopping, and nothing left that may be written
        inFlight_.swap(waiting_);
        writing_ = true;
        lock.unlock();
        int rc = SQLITE_OK;
        std::string failure = Write(inFlight_, rc);
        if ((rc & 0xff) == SQLITE_FULL) {
            DropUncommittedTail();
            if (TruncateLog()) failure = Write(inFlight_, rc);
        }
        lock.lock();
        writing_ = false;
        Changes done;
        done.swap(inFlight_);
        const bool committed = failure.empty();
        if (committed) {
            ++commits_;
            failure_.clear();
        } else {
            // Changes made meanwhile are newer and win; the others wait again, in front of them.
            for (auto& [key, change] : done) waiting_.try_emplace(key, std::move(change));
            failure_ = std::move(failure);
            failureLogged_ = false;
            stalled_ = true;
            ++failures_;
        }
        written_.notify_all();
        lock.unlock();
        done.clear(); // the texts are freed without the lock
        if (committed) {
            // On a nearly full disk the log must not keep what the database already holds: a write
            // that finds no room can then still free the log's room and land.
            if (LowOnSpace())
                TruncateLog();
            else if (logPages_ >= kPagesPerCheckpoint)
                Checkpoint();
        }
        lock.lock();
    }
}

std::string PreferenceWriter::Write(const Changes& changes, int& rc)
{
    std::vector<const Changes::value_type*> ordered;
    ordered.reserve(changes.size());
    for (const auto& entry : changes) ordered.push_back(&entry);
    std::sort(ordered.begin(), ordered.end(),
              [](const auto* a, const auto* b) { return a->second.order < b->second.order; });

    rc = sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
    for (auto it = ordered.begin(); rc == SQLITE_OK && it != ordered.end(); ++it) {
        const auto& [key, change] = **it;
        sqlite3_stmt* statement = change.value ? upsert_ : delete_;
        ResetOnExit reset(statement);
        BindText(statement, 1, key);
        if (change.value) BindText(statement, 2, *change.value);
        rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return {};

    std::string keys;
    for (const auto* entry : ordered) keys += (keys.empty() ? "'" : ", '") + entry->first + "'";
    std::string failure = std::string("cannot save preference") + (ordered.size() > 1 ? "s " : " ") + keys + " in " +
                          Quoted(file_) + ": " + Reason(db_, rc, file_);
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return failure;
}

void PreferenceWriter::Checkpoint()
{
    // Passive: never waits for a reader; what it cannot fold in now goes with a later one.
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Run() calls this with the lock released; mutex_ is not recursive, so holding it here would
    // deadlock.
    std::lock_guard lock(mutex_);
    if (rc == SQLITE_OK) ++checkpoints_;
}

bool PreferenceWriter::LowOnSpace() const
{
    const std::optional<std::uint64_t> free = freeSpace_();
    return free && *free < kLowSpaceBytes;
}

void PreferenceWriter::DropUncommittedTail()
{
    // The refused write left its frames after the log's last commit. They are never read, but on a
    // full disk their room is what folding the log into the database needs.
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || log == nullptr ||
        log->pMethods == nullptr)
        return;
    constexpr sqlite3_int64 kHeaderBytes = 32, kFrameHeaderBytes = 24;
    const sqlite3_int64 committed =
        logPages_ > 0 ? kHeaderBytes + sqlite3_int64{logPages_} * (kFrameHeaderBytes + pageSize_) : 0;
    sqlite3_int64 size = 0;
    if (log->pMethods->xFileSize(log, &size) == SQLITE_OK && size > committed) log->pMethods->xTruncate(log, committed);
}

bool PreferenceWriter::TruncateLog()
{
    // Waits out readers as any lock does (briefly); a log it cannot empty now stays as it is.
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) return false;
    logPages_ = 0;
    std::lock_guard lock(mutex_);
    ++checkpoints_;
    return true;
}

// This also works on a half-opened connection, since SQLite ignores null statements and a null
// handle.
void PreferenceWriter::Close()
{
    for (sqlite3_stmt** statement : {&upsert_, &delete_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}
