#pragma once
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

// Folds an SQLite file's write-ahead log back into the file on a worker thread, through a connection
// of its own, so a save on the main thread never waits for it. The owner turns automatic checkpoints
// off on its connection and calls Request() after a commit; a passive checkpoint never blocks the
// writer, and SQLite keeps every commit atomic and durable whichever connection checkpoints.
class WalCheckpointer {
public:
    // Pages of log that make a checkpoint worth asking for (SQLite's own default).
    static constexpr int kPagesPerCheckpoint = 1000;
    // A log this long means the worker cannot catch up: saves come faster than a checkpoint takes, so
    // the log never starts afresh. The owner then checkpoints itself, once, to keep the file bounded.
    static constexpr int kPagesTooMany = 8 * kPagesPerCheckpoint;

    explicit WalCheckpointer(const std::filesystem::path& file);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    void Request();
    // Checkpoints finished so far (for tests and benchmarks).
    int Completed() const;
    // Waits until every request made so far has been served; tests use it.
    void Drain();

private:
    void Run();

    sqlite3* db_ = nullptr;
    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    int requested_ = 0, served_ = 0, completed_ = 0;
    bool stop_ = false;
    std::thread worker_;
};
