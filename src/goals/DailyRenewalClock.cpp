/*
 * Gives the local time for daily renewals, holding a device clock to the real time passed since
 * the last one.
 */
#include "goals/DailyRenewalClock.h"

#include "core/LocalDateTime.h"
#include "platform/Time.h"

#include <algorithm>
#include <cmath>

std::tm DailyRenewalClock::Now()
{
    return LocalDateTime::FromSeconds(Trusted(OfflineClock::Now(), Time::realtimeSinceStartup(), last_));
}

void DailyRenewalClock::Renewed()
{
    const double realtime = Time::realtimeSinceStartup();
    // Stores the limited time, not the raw reading, so a clock set forward can't slip into the
    // next anchor.
    last_ = Anchor{Trusted(OfflineClock::Now(), realtime, last_), realtime};
}

long long DailyRenewalClock::Trusted(const OfflineClock::Reading& now, double realtime,
                                     const std::optional<Anchor>& last)
{
    if (now.fromNetwork || !last) return now.seconds;
    // Whole seconds: the simulated clock sums 1/60 s steps, which may come out a hair short.
    const auto passed = static_cast<long long>(std::floor(std::max(realtime - last->realtime, 0.0) + 1e-6));
    // With an anchor of 1000 s at real time 50, a reading of 5000 at 60.5 gives 1010; a reading of
    // 900 stays 900.
    return std::min(now.seconds, last->seconds + passed);
}
