#include "app/DeviceClock.h"

#include <cmath>
#include <utility>

DeviceClock::DeviceClock(const std::tm& start, Elapsed elapsed)
    : startSeconds_(LocalDateTime::ToSeconds(start)), elapsed_(std::move(elapsed)),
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
    return LocalDateTime::FromSeconds(startSeconds_ + static_cast<long long>(std::floor(passed + 1e-6)));
}
