#pragma once
#include "core/LocalDateTime.h"

// Makes every fresh record carry the same creation time for the life of the object.
class FixedLocalTime {
public:
    // 2024-03-09 17:05:42
    static std::tm Moment()
    {
        std::tm time{};
        time.tm_year = 124;
        time.tm_mon = 2;
        time.tm_mday = 9;
        time.tm_hour = 17;
        time.tm_min = 5;
        time.tm_sec = 42;
        return time;
    }
    static constexpr const char* kText = "2024-03-09 17:05:42";

    FixedLocalTime() : previous_(LocalDateTime::SetSource([] { return Moment(); })) {}
    ~FixedLocalTime() { LocalDateTime::SetSource(std::move(previous_)); }
    FixedLocalTime(const FixedLocalTime&) = delete;
    FixedLocalTime& operator=(const FixedLocalTime&) = delete;

private:
    LocalDateTime::Source previous_;
};
