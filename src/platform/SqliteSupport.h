#pragma once
// Small pieces both connections of the preference store use. Include only from .cpp files.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

namespace SqliteSupport {
// How long a statement waits for a lock another program holds.
constexpr int kBusyWaitMilliseconds = 50;

inline std::string Quoted(const std::filesystem::path& path)
{
    return "'" + path.string() + "'";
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

inline void BindText(sqlite3_stmt* statement, int index, const std::string& text)
{
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Waits out a lock for up to kBusyWaitMilliseconds, as a busy timeout would, but in short naps. (A busy
// timeout also makes SQLite block on file locks it would otherwise only try.)
inline int WaitBriefly(void*, int attempts)
{
    constexpr int kShortNaps = 20, kShortNapMicros = 100, kNapMicros = 1000;
    constexpr long kLimitMicros = long{kBusyWaitMilliseconds} * 1000;
    const long waited = attempts < kShortNaps
                            ? long{attempts} * kShortNapMicros
                            : long{kShortNaps} * kShortNapMicros + long{attempts - kShortNaps} * kNapMicros;
    if (waited >= kLimitMicros) return 0;
    ::usleep(attempts < kShortNaps ? kShortNapMicros : kNapMicros);
    return 1;
}

// SQLite's reason for the last failure on `db`, with a hint when the folder is not writable. (SQLite's
// own errno is that of its last attempt, often not the one that matters; ask directly.)
inline std::string Reason(sqlite3* db, int code, const std::filesystem::path& file)
{
    std::string reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (::access(file.parent_path().c_str(), W_OK) != 0)
        reason += std::string(" (the folder is not writable: ") + std::strerror(errno) + ")";
    return reason;
}
} // namespace SqliteSupport
