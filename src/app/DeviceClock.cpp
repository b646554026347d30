#include "app/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace {
using namespace std::chrono;

long long LocalSeconds(const std::tm& time)
{
    const local_days day{year(time.tm_year + 1900) / month(static_cast<unsigned>(time.tm_mon + 1)) /
                         static_cast<unsigned>(time.tm_mday)};
    return duration_cast<seconds>(day.time_since_epoch()).count() + time.tm_hour * 3600LL + time.tm_min * 60LL +
           time.tm_sec;
}

std::tm FromLocalSeconds(long long value)
{
    const local_seconds moment{seconds(value)};
    const local_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{moment - day};
    std::tm time{};
    time.tm_year = static_cast<int>(date.year()) - 1900;
    time.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    time.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    time.tm_hour = static_cast<int>(clock.hours().count());
    time.tm_min = static_cast<int>(clock.minutes().count());
    time.tm_sec = static_cast<int>(clock.seconds().count());
    time.tm_wday = static_cast<int>(weekday{day}.c_encoding());
    time.tm_yday = static_cast<int>((day - local_days{date.year() / January / 1}).count());
    time.tm_isdst = -1;
    return time;
}
} // namespace

DeviceClock::DeviceClock(const std::tm& start, Elapsed elapsed)
    : startSeconds_(LocalSeconds(start)), elapsed_(std::move(elapsed)),
      previous_(LocalDateTime::SetSource([this] { return Now(); }))
{
}

DeviceClock::~DeviceClock()
{
    LocalDateTime::SetSource(std::move(previous_));
}

std::tm DeviceClock::Now() const
{
    const double passed = (elapsed_ ? elapsed_() : 0.0) + offsetSeconds_;
    // The simulated clock sums 1/60 s steps, so a whole second may come out a hair short.
    return FromLocalSeconds(startSeconds_ + static_cast<long long>(std::floor(passed + 1e-6)));
}
