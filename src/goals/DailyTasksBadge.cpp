/*
 * Reports whether a complete task in the user's daily list is still unclaimed; without a user
 * there is none.
 */
#include "goals/DailyTasksBadge.h"

#include "core/RuntimeDB.h"
#include "core/records/User.h"

bool DailyTasksBadge::RewardWaiting()
{
    if (!RuntimeDB::localUser) return false;
    for (const TaskInfo& task : RuntimeDB::localUser->userProgress.Tasks.DailyTasksProgress.Tasks)
        if (task.IsComplete() && !task.Reward().IsClaimed()) return true;
    return false;
}
