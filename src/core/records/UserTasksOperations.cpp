/*
 * Turns game events into daily task progress: each method scans the whole list and passes its
 * amount to every matching task.
 */
#include "core/records/UserTasks.h"

void UserTasks::SpawnMob(MobType family, TaskSave save)
{
    // With TaskSave::Now the user is saved once for each matching task.
    for (TaskInfo& task : DailyTasksProgress.Tasks)
        if (task.MobType() == family) task.UpdateProgress(1, save);
}

void UserTasks::CollectGold(double gold, TaskSave save)
{
    for (TaskInfo& task : DailyTasksProgress.Tasks)
        if (task.Type() == TASK_TYPE::COLLECT_GOLD) task.UpdateProgress(gold, save);
}

void UserTasks::CollectExp(double exp, TaskSave save)
{
    for (TaskInfo& task : DailyTasksProgress.Tasks)
        if (task.Type() == TASK_TYPE::COLLECT__EXP) task.UpdateProgress(exp, save);
}
