#pragma once
#include "core/records/DailyTasksProgress.h"
#include "core/records/TasksProgress.h"

struct UserTasks {
    ::DailyTasksProgress DailyTasksProgress;
    ::AchivementsTasksProgress AchivementsTasksProgress;
    ::CampaignTasksProgress CampaignTasksProgress;

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("DailyTasksProgress", self.DailyTasksProgress);
        v("AchivementsTasksProgress", self.AchivementsTasksProgress);
        v("CampaignTasksProgress", self.CampaignTasksProgress);
    }
    bool operator==(const UserTasks&) const = default;
};
