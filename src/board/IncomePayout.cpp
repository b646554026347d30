#include "board/IncomePayout.h"

#include "core/RuntimeDB.h"
#include "core/records/User.h"
#include "platform/Time.h"

double IncomePayout::PayoutInterval(const UserBuffs& buffs)
{
    const double speed = buffs.earningSpeedMultiplier;
    return speed > 0 ? 1.0 / speed : 1.0;
}

void IncomePayout::PayOnce(User& user)
{
    auto& progress = user.userProgress;
    auto& coins = user.currency.Coins;
    const double payout = progress.Income.coinsPerSecond * progress.UserBuffs.earningMultiplier;
    coins.SetValue(coins.Value() + payout);
    if (payout > 0) progress.Tasks.CollectGold(payout, TaskSave::WithNextSave);
}

namespace {
// Re-read before every wait, so a boost that starts or ends counts from the next one.
double NextInterval()
{
    return RuntimeDB::localUser ? IncomePayout::PayoutInterval(RuntimeDB::localUser->userProgress.UserBuffs) : 1;
}
} // namespace

Task IncomePayout::CollectIncome()
{
    // Each payment falls due one interval after the last one was due, not after the frame that made it:
    // an idle window's long frames would otherwise stretch every interval by up to a frame.
    double due = Time::realtimeSinceStartup() + NextInterval();
    for (;;) {
        co_await WaitRealtime(due - Time::realtimeSinceStartup());
        const double now = Time::realtimeSinceStartup();
        // A stall longer than that (a suspended machine) is the offline reward's to pay, not the loop's.
        if (now - due > kMostCatchUpSeconds) due = now;
        while (due <= now + kDueEpsilon) {
            if (RuntimeDB::localUser) PayOnce(*RuntimeDB::localUser);
            due += NextInterval();
        }
    }
}
