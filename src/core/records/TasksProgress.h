/*
 * Holds a list of tasks saved under one key, with two derived types that add no members and so
 * inherit Visit and the same saved shape.
 */
#pragma once
#include "core/records/TaskInfo.h"

#include <vector>

struct TasksProgress {
    std::vector<TaskInfo> Tasks;

    template <class Self, class V> static void Visit(Self& self, V& v) { v("Tasks", self.Tasks); }
    bool operator==(const TasksProgress&) const = default;
};

struct AchievementsTasksProgress : TasksProgress {
    bool operator==(const AchievementsTasksProgress&) const = default;
};

struct CampaignTasksProgress : TasksProgress {
    bool operator==(const CampaignTasksProgress&) const = default;
};
