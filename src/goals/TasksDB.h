#pragma once
#include "core/EnumExtensions.h"
#include "core/records/TaskInfo.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <vector>

struct User;

enum class TASKS_TYPE : int32_t { DAILY = 0 };

template <> struct EnumTable<TASKS_TYPE> {
    static constexpr std::array<EnumEntry<TASKS_TYPE>, 1> entries{{{TASKS_TYPE::DAILY, "DAILY"}}};
};

// A task catalogue: template tasks of one list, and the hook that fills that list for the day.
class TasksDB {
public:
    TASKS_TYPE type = TASKS_TYPE::DAILY;
    std::vector<TaskInfo> tasks;

    virtual ~TasksDB() = default;
    // Fills the player's list from the templates when it is due, at local time `now`; true when it did.
    virtual bool GenerateTodayTasks(User& user, const std::tm& now)
    {
        (void)user;
        (void)now;
        return false;
    }
};
