#pragma once
#include "economy/OfflineClock.h"
#include "platform/ScopedStatic.h"

#include <ctime>
#include <optional>

// The time the daily list renews by, so that it renews at most once for each day the clock has really
// reached. The network clock, once the time host has answered, is taken as it reads. The device clock
// is the player's to set: the first renewal of a run goes by it, and from then on it is believed only
// as far as real time has passed since that renewal. Moving the phone's clock on a day in a running
// game renews nothing until a day has really passed; each start may renew once.
class DailyRenewalClock {
public:
    // A renewal of this run: when it was made, on the clock it went by, and at what real time.
    struct Anchor {
        long long seconds = 0;
        double realtime = 0;
    };

    static std::tm Now();
    // Notes a renewal made at Now().
    static void Renewed();

    // The rule: local seconds to go by for a reading of the clock taken at `realtime`.
    static long long Trusted(const OfflineClock::Reading& now, double realtime, const std::optional<Anchor>& last);

private:
    static inline RunScoped<std::optional<Anchor>> last_;
};
