/*
 * Decides whether an offer may be paid again, from the entry the record keeps for it: the last
 * payment, its day and the count for that day. Check reads the entry, first correcting a last
 * payment that lies ahead of now, and Count writes it after a payment.
 */
#include "economy/RewardedAdvertLimit.h"

#include "core/RuntimeDB.h"
#include "economy/OfflineClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
constexpr long long kDay = 86400;

// Both -1 and -86400 give day -1, and 0 gives day 0.
int DayOf(long long seconds)
{
    // Floor, so a time before 1970 still falls on its own day.
    return static_cast<int>(seconds >= 0 ? seconds / kDay : -((-seconds + kDay - 1) / kDay));
}
} // namespace

RewardedAdvertUse& RewardedAdvertLimit::Use(RewardedAdverts& record) const
{
    for (RewardedAdvertUse& use : record.Uses)
        if (use.offer == offer_) return use;
    record.Uses.push_back({offer_, 0, 0, 0});
    return record.Uses.back();
}

RewardedAdvertLimit::Status RewardedAdvertLimit::Check(RewardedAdverts& record, long long now) const
{
    Status status;
    const auto found = std::find_if(record.Uses.begin(), record.Uses.end(),
                                    [this](const RewardedAdvertUse& use) { return use.offer == offer_; });
    // An offer without an entry is ready at once; Check adds none, only Count does, through Use.
    if (found == record.Uses.end()) return status;
    RewardedAdvertUse& use = *found;
    if (!std::isfinite(use.lastPaid) || use.lastPaid > static_cast<double>(now)) {
        use.lastPaid = static_cast<double>(now);
        // The day never moves back, so its count still holds after the clock is set back.
        use.day = std::max(use.day, DayOf(now));
    }
    const double since = static_cast<double>(now) - use.lastPaid;
    // Rounded up, so 0 means the cooldown has fully run: 300 with 120 passed leaves 180.
    status.secondsLeft = static_cast<int>(std::ceil(std::max(0.0, rule_.cooldownSeconds - since)));
    status.paidToday = DayOf(now) <= use.day ? std::max(use.paidThatDay, 0) : 0;
    status.capReached = status.paidToday >= rule_.dailyCap;
    status.ready = status.secondsLeft == 0 && !status.capReached;
    return status;
}

void RewardedAdvertLimit::Count(RewardedAdverts& record, long long now) const
{
    // Taken before the entry changes: six paid yesterday read as 0 today, so the new count is 1.
    // With the day already moved on it would be 7.
    const Status before = Check(record, now);
    RewardedAdvertUse& use = Use(record);
    use.lastPaid = static_cast<double>(now);
    use.paidThatDay = before.paidToday + 1;
    use.day = std::max(use.day, DayOf(now));
}

std::string RewardedAdvertLimit::WaitText(const Status& status, const std::string& tomorrow)
{
    if (status.capReached) return tomorrow;
    if (status.ready) return {};
    char text[16];
    // 125 seconds left read 2:05.
    std::snprintf(text, sizeof text, "%d:%02d", status.secondsLeft / 60, status.secondsLeft % 60);
    return text;
}

RewardedAdvertLimit::Status RewardedAdvertLimit::CheckNow() const
{
    // Without a loaded user the offer is not ready.
    if (!RuntimeDB::localUser) return {false, 0, 0, false};
    return Check(RuntimeDB::localUser->userProgress.RewardedAdverts, OfflineClock::Now().seconds);
}

void RewardedAdvertLimit::CountNow() const
{
    if (RuntimeDB::localUser) Count(RuntimeDB::localUser->userProgress.RewardedAdverts, OfflineClock::Now().seconds);
}
