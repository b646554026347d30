#pragma once
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct sqlite3;
struct sqlite3_stmt;

// Writes a preference file's changes behind the main thread's back, so a save never waits for the disk.
// Changes wait in memory (the latest one of a key wins; a deletion waits as a change too) until the
// worker takes all of them at once and commits them in one transaction, in the order they were made,
// through a connection of its own. It also folds the write-ahead log back into the file after a commit
// that made it long (a passive checkpoint), so nothing else ever checkpoints during the game. On a
// nearly full disk (less than kLowSpaceBytes free) it folds the log in and cuts it to nothing after
// every commit, and a write the disk has no room for does the same and is tried once more before it
// counts as failed: there the log, not the record, is what fills the disk.
//
// A write that fails keeps its changes waiting: the next change or Flush() tries them again, and
// until a write succeeds every change and Flush() throws PreferenceStoreError with the reason (which is
// also logged once, on the calling thread). All calls come from one thread, the store's owner.
class PreferenceWriter {
public:
    // Pages of log that make a checkpoint worth doing (SQLite's own default).
    static constexpr int kPagesPerCheckpoint = 1000;
    // With less free space than this on the disk, the log is cut to nothing after every commit.
    static constexpr std::uint64_t kLowSpaceBytes = 16u * 1024 * 1024;

    // Free bytes on the disk the file is on; nothing when that cannot be told.
    using FreeSpace = std::function<std::optional<std::uint64_t>()>;

    // What waits for a key: nothing (the file has the answer), a value or a deletion (no value).
    struct Lookup {
        bool waiting = false;
        std::optional<std::string> value;
    };

    // Opens its connection to an existing database file; throws PreferenceStoreError when it cannot.
    // Without `freeSpace`, the free space is asked of the file system.
    explicit PreferenceWriter(const std::filesystem::path& file, FreeSpace freeSpace = {});
    // Flushes (a failure is logged; the changes are lost) and closes its connection without a checkpoint.
    ~PreferenceWriter();
    PreferenceWriter(const PreferenceWriter&) = delete;
    PreferenceWriter& operator=(const PreferenceWriter&) = delete;

    void Set(const std::string& key, std::string value);
    void Delete(const std::string& key);
    Lookup Find(const std::string& key) const;

    // While a batch is open the worker leaves the changes waiting; batches nest.
    void BeginBatch();
    void EndBatch();

    // Waits until every change made so far is committed; throws PreferenceStoreError when the write
    // fails. Not allowed while a batch is open.
    void Flush();

    // For tests and benchmarks: waits until the worker has written everything it may take now, then
    // the number of transactions committed and checkpoints done so far.
    void WaitUntilIdle();
    int Commits() const;
    int Checkpoints() const;

private:
    struct Change {
        std::optional<std::string> value; // none: delete the key
        std::uint64_t order = 0;
    };
    using Changes = std::map<std::string, Change>;

    void Put(const std::string& key, std::optional<std::string> value);
    bool MayWrite() const;
    void ThrowFailure(std::unique_lock<std::mutex>& lock);
    void Run();
    std::string Write(const Changes& changes, int& rc);
    void Checkpoint();
    bool LowOnSpace() const;
    void DropUncommittedTail();
    bool TruncateLog();
    void Close();

    const std::filesystem::path file_;
    const FreeSpace freeSpace_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    int logPages_ = 0; // the worker's alone: the log's length after its last commit
    int pageSize_ = 4096;

    mutable std::mutex mutex_;
    std::condition_variable wake_, written_;
    Changes waiting_;
    Changes inFlight_; // being written; only the worker changes it, with the lock held
    std::uint64_t nextOrder_ = 0;
    int openBatches_ = 0;
    bool writing_ = false;
    // The last write failed: the worker waits for a new change or a Flush() before trying again.
    bool stalled_ = false;
    std::string failure_; // why the last write failed; empty once one succeeded
    bool failureLogged_ = false;
    int failures_ = 0, commits_ = 0, checkpoints_ = 0;
    bool stop_ = false;
    std::thread worker_;
};
