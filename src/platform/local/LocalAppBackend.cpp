/*
 * Gives the desktop an app backend whose one lasting effect is a file of analytics lines. LogEvent
 * appends to it on the calling thread, while the asynchronous dependency check tries the same file
 * on the worker and runs its continuation there. The database address and push handlers are only
 * held in memory.
 */
#include "platform/local/LocalAppBackend.h"

#include "platform/JsonValue.h"
#include "platform/Log.h"

#include <fstream>
#include <system_error>

LocalAppBackend::LocalAppBackend(std::filesystem::path dataFolder, Clock clock)
    : dataFolder_(std::move(dataFolder)), clock_(std::move(clock))
{
}

DependencyStatus LocalAppBackend::CheckDependencies() const
{
    // With an error code instead of an exception, a folder that cannot be examined counts as
    // missing.
    std::error_code error;
    if (!std::filesystem::is_directory(dataFolder_, error)) return DependencyStatus::UnavailableMissing;
    // Opening for append creates the file if need be and keeps what it holds.
    std::ofstream analytics(AnalyticsFile(), std::ios::app);
    return analytics ? DependencyStatus::Available : DependencyStatus::UnavailablePermission;
}

void LocalAppBackend::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation)
{
    worker_.Post([this, continuation = std::move(continuation)] {
        const DependencyStatus status = CheckDependencies();
        if (continuation) continuation(status);
    });
}

void LocalAppBackend::SetDatabaseUrl(const std::string& url)
{
    databaseUrl_ = url;
}

DatabaseHandle LocalAppBackend::GetDatabaseRoot()
{
    return {databaseUrl_, "/"};
}

void LocalAppBackend::SubscribePushMessages(TokenHandler onToken, MessageHandler onMessage)
{
    // Both handlers change under one lock, so HasPushHandlers never sees a half-replaced pair.
    std::lock_guard lock(pushMutex_);
    onToken_ = std::move(onToken);
    onMessage_ = std::move(onMessage);
}

bool LocalAppBackend::HasPushHandlers() const
{
    std::lock_guard lock(pushMutex_);
    return onToken_ && onMessage_;
}

void LocalAppBackend::LogEvent(const std::string& name)
{
    JsonValue line = JsonValue::object();
    line["event"] = name;
    if (clock_) line["time"] = clock_();
    std::ofstream out(AnalyticsFile(), std::ios::app);
    if (!out) {
        EngineLog::Warning("Analytics: cannot append to " + AnalyticsFile().string() + "; event dropped: " + name);
        return;
    }
    // A name that is not valid UTF-8 still makes a readable line.
    out << line.dump(-1, ' ', false, JsonValue::error_handler_t::replace) << '\n';
}
