#pragma once
#include "core/FixedLocalTime.h"
#include "core/LocalDateTime.h"
#include "economy/NetworkTimeManager.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// The device's local time as a test sets it, in local civil seconds; starts at FixedLocalTime's moment.
class SettableLocalTime {
public:
    static long long Start() { return LocalDateTime::ToSeconds(FixedLocalTime::Moment()); }

    SettableLocalTime() : previous_(LocalDateTime::SetSource([this] { return LocalDateTime::FromSeconds(seconds); })) {}
    ~SettableLocalTime() { LocalDateTime::SetSource(std::move(previous_)); }
    SettableLocalTime(const SettableLocalTime&) = delete;
    SettableLocalTime& operator=(const SettableLocalTime&) = delete;

    long long seconds = Start();

private:
    LocalDateTime::Source previous_;
};

// What the time host answers for a moment of UTC: "yyyy-MM-dd-HH-mm-ss".
inline std::string TimeHostBody(long long utcSeconds)
{
    std::string text = LocalDateTime::Format(LocalDateTime::FromSeconds(utcSeconds));
    for (size_t i : {10, 13, 16}) text[i] = '-';
    return text;
}

// The process's time zone for the life of the object ("UTC", "MSK-3", ...), and no network time.
class TimeZoneScope {
public:
    explicit TimeZoneScope(const char* zone)
    {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
        NetworkTimeManager::Reset();
    }
    ~TimeZoneScope()
    {
        NetworkTimeManager::Reset();
        if (previous_)
            ::setenv("TZ", previous_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    TimeZoneScope(const TimeZoneScope&) = delete;
    TimeZoneScope& operator=(const TimeZoneScope&) = delete;

private:
    std::optional<std::string> previous_;
};
