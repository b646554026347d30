/*
 * Converts between calendar fields, the 19-character text of the record and a count of civil
 * seconds, with calendar arithmetic that knows no time zone. The system clock and its zone enter
 * in Now alone, and there an installed source takes their place. Format and FromSeconds hold a
 * value outside 1970 to 9999 to the nearer end, while Parse refuses it and ToSeconds counts it as
 * it is.
 */
#include "core/LocalDateTime.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <utility>

namespace {
LocalDateTime::Source& CurrentSource()
{
    // Built on first use, so a caller that runs during static initialisation still finds a
    // constructed source.
    static LocalDateTime::Source source;
    return source;
}

// Digits only: no sign, no spaces.
bool ReadNumber(std::string_view text, size_t offset, size_t width, int& value)
{
    // The caller has already checked the length, as the indexes are not checked here.
    // std::from_chars alone would take a leading minus, so "-123" must be turned away before it.
    for (size_t i = offset; i < offset + width; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    const char* first = text.data() + offset;
    const char* last = first + width;
    auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last;
}
} // namespace

std::tm LocalDateTime::Now()
{
    if (const Source& source = CurrentSource()) return source();
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // Fills the caller's struct, not a shared static buffer as std::localtime does.
    localtime_r(&now, &local);
    return local;
}

std::string LocalDateTime::Format(const std::tm& given)
{
    const int year = given.tm_year + 1900;
    // The year alone decides: 1969 is written as "1970-01-01 00:00:00" and 10000 as "9999-12-31
    // 23:59:59". The other fields are printed as given, without carrying over.
    const std::tm time = year < kFirstYear  ? FromSeconds(kFirstSecond)
                         : year > kLastYear ? FromSeconds(kLastSecond)
                                            : given;
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.tm_year + 1900,
                                     time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
    return std::string(text, length > 0 ? static_cast<size_t>(length) : 0);
}

std::optional<std::tm> LocalDateTime::Parse(std::string_view text)
{
    // yyyy-MM-dd HH:mm:ss
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    int year, month, day, hour, minute, second;
    if (!ReadNumber(text, 0, 4, year) || !ReadNumber(text, 5, 2, month) || !ReadNumber(text, 8, 2, day) ||
        !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute) || !ReadNumber(text, 17, 2, second))
        return std::nullopt;
    // Building the date checks nothing; ok() below does: 2023-02-29 fails and 2024-02-29 passes.
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    if (year < kFirstYear || year > kLastYear || !date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59)
        return std::nullopt;
    // tm_wday and tm_yday stay 0 here; FromSeconds is the one that fills them.
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    time.tm_isdst = -1;
    return time;
}

long long LocalDateTime::ToSeconds(const std::tm& time)
{
    using namespace std::chrono;
    // Out-of-range fields (a 25th hour, a 13th month) carry over as the calendar does.
    const year_month firstOfMonth = year(time.tm_year + 1900) / January + months(time.tm_mon);
    // The day is added as a count of days, so day 0 is the last day of the month before, and month
    // index 12 of 2024 has already become January 2025.
    const sys_days day = sys_days(firstOfMonth / 1) + days(time.tm_mday - 1);
    return day.time_since_epoch().count() * 86400LL + time.tm_hour * 3600LL + time.tm_min * 60LL + time.tm_sec;
}

long long LocalDateTime::Clamp(long long seconds)
{
    return seconds < kFirstSecond ? kFirstSecond : seconds > kLastSecond ? kLastSecond : seconds;
}

std::tm LocalDateTime::FromSeconds(long long seconds)
{
    using namespace std::chrono;
    const sys_seconds moment{std::chrono::seconds(Clamp(seconds))};
    // Splits at midnight: 90061 is day 1 with 3661 seconds left, so 1970-01-02 01:01:01. The clamp
    // above keeps the count from being negative.
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss<std::chrono::seconds> clock{moment - day};
    std::tm time{};
    time.tm_year = static_cast<int>(date.year()) - 1900;
    time.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    time.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    time.tm_hour = static_cast<int>(clock.hours().count());
    time.tm_min = static_cast<int>(clock.minutes().count());
    time.tm_sec = static_cast<int>(clock.seconds().count());
    // c_encoding counts from Sunday as 0, as tm_wday does.
    time.tm_wday = static_cast<int>(weekday{day}.c_encoding());
    time.tm_yday = static_cast<int>((day - sys_days{date.year() / January / 1}).count());
    time.tm_isdst = -1;
    return time;
}

LocalDateTime::Source LocalDateTime::SetSource(Source source)
{
    return std::exchange(CurrentSource(), std::move(source));
}
