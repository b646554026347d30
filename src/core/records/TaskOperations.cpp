/*
 * Adds progress to tasks and pays a reward's coins and gems into the local user's wallet.
 */
#include "core/RuntimeDB.h"
#include "core/records/TaskInfo.h"
#include "core/records/User.h"

void TaskInfo::UpdateProgress(double count, TaskSave save)
{
    progressCount += count;
    isComplete = progressCount >= goalCount;
    if (save == TaskSave::Now) RuntimeDB::SaveUser();
}

// A fraction rather than a number up to 100, and not capped: 30 of a goal of 20 gives 1.5.
double TaskInfo::ProgressPercentage() const
{
    if (goalCount <= 0) return 1;
    return progressCount / goalCount;
}

void Reward::GetReward() const
{
    if (!RuntimeDB::localUser) return;
    // In place: the wallet's read-outs listen to these very values.
    auto& wallet = RuntimeDB::localUser->currency;
    if (currency.Coins.Value() != 0) wallet.Coins.SetValue(wallet.Coins.Value() + currency.Coins.Value());
    if (currency.Gems.Value() != 0) wallet.Gems.SetValue(wallet.Gems.Value() + currency.Gems.Value());
}
