/*
 * Extends the task progress with the text of its last update and a daily task count, visiting the
 * base members first so that they are saved ahead of its own.
 */
#pragma once
#include "core/LocalDateTime.h"
#include "core/records/TasksProgress.h"

#include <string>

struct DailyTasksProgress : TasksProgress {
    /* Evaluated for each new record, so a save without this key keeps the time of loading. */
    std::string lastTasksUpdate = LocalDateTime::NowText();
    int MaxDailytaskCount = 3;

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        TasksProgress::Visit(self, v);
        v("lastTasksUpdate", self.lastTasksUpdate);
        v("MaxDailytaskCount", self.MaxDailytaskCount);
    }
    bool operator==(const DailyTasksProgress&) const = default;
};
