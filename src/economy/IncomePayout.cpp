/*
 * An endless task waits one interval, then pays whichever user is present at that moment; with no
 * user it keeps ticking once a second.
 */
#include "economy/IncomePayout.h"

#include "core/RuntimeDB.h"
#include "core/records/User.h"

double IncomePayout::PayoutInterval(const UserBuffs& buffs)
{
    // A factor of 2 gives 0.5 s between payments; the test also keeps zero from dividing.
    const double speed = buffs.earningSpeedMultiplayer;
    return speed > 0 ? 1.0 / speed : 1.0;
}

void IncomePayout::PayOnce(User& user)
{
    auto& progress = user.userProgress;
    auto& coins = user.currency.Coins;
    const double payout = progress.Income.coinsPerSecond * progress.UserBuffs.earningMultiplayer;
    coins.SetValue(coins.Value() + payout);
    if (payout > 0) progress.Tasks.CollectGold(payout, TaskSave::WithNextSave);
}

Task IncomePayout::CollectIncome()
{
    for (;;) {
        // Re-read before every wait, so a boost that starts or ends counts from the next one.
        const double interval = RuntimeDB::localUser ? PayoutInterval(RuntimeDB::localUser->userProgress.UserBuffs) : 1;
        co_await WaitRealtime(interval);
        // Tested again, as the user may have changed during the wait.
        if (RuntimeDB::localUser) PayOnce(*RuntimeDB::localUser);
    }
}
