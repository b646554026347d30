#include "platform/WalCheckpointer.h"

#include "platform/Log.h"

#include <sqlite3.h>

WalCheckpointer::WalCheckpointer(const std::filesystem::path& file)
{
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        EngineLog::Warning(std::string("Preference store: checkpoints stay on the main thread: ") +
                           (db_ ? sqlite3_errmsg(db_) : "out of memory"));
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return;
    }
    // Closing must not checkpoint on whatever thread destroys this; the main connection does it at its close.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A connection learns that the file keeps a log only once it has read it; until then a
    // checkpoint does nothing at all.
    if (sqlite3_exec(db_, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK) {
        EngineLog::Warning(std::string("Preference store: checkpoints stay on the main thread: ") +
                           sqlite3_errmsg(db_));
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return;
    }
    worker_ = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer()
{
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable()) worker_.join();
    sqlite3_close_v2(db_);
}

void WalCheckpointer::Request()
{
    if (!db_) return;
    {
        std::lock_guard lock(mutex_);
        ++requested_;
    }
    wake_.notify_one();
}

int WalCheckpointer::Completed() const
{
    std::lock_guard lock(mutex_);
    return completed_;
}

void WalCheckpointer::Drain()
{
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !db_ || served_ >= requested_; });
}

void WalCheckpointer::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || served_ < requested_; });
        if (stop_) return;
        const int upTo = requested_; // requests made while one runs are served by it
        lock.unlock();
        const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
        served_ = upTo;
        if (rc == SQLITE_OK) ++completed_;
        done_.notify_all();
    }
}
