#pragma once
#include "core/Enums.h"
#include "core/records/DailyTasksProgress.h"
#include "core/records/TasksProgress.h"

struct UserTasks {
    ::DailyTasksProgress DailyTasksProgress;
    ::AchievementsTasksProgress AchievementsTasksProgress;
    ::CampaignTasksProgress CampaignTasksProgress;

    // Progress hooks over the daily list (core/records/UserTasksOperations.cpp); each update saves.
    // Every task of that family gains 1, whatever its type.
    void SpawnMob(MobType family, TaskSave save = TaskSave::Now);
    void CollectGold(double gold, TaskSave save = TaskSave::Now);
    void CollectExp(double exp, TaskSave save = TaskSave::Now);

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("DailyTasksProgress", self.DailyTasksProgress);
        v("AchivementsTasksProgress", self.AchievementsTasksProgress);
        v("CampaignTasksProgress", self.CampaignTasksProgress);
    }
    bool operator==(const UserTasks&) const = default;
};
