#pragma once
#include "goals/TasksDB.h"

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct DailyTasksProgress;

// The daily task templates (data/daily_tasks.json) and the daily renewal. The list is replaced when
// the day of `now` is later than the day of the last renewal, or when it is empty; a clock set back
// never renews, and the renewal moment never moves back. Gold goals and coin rewards grow with the
// player's income, within the saved 32-bit goal.
class DailyTaskDB : public TasksDB {
public:
    // Gold goals ask for at least this many seconds of the player's income; coin rewards pay at least
    // rewardIncomeSeconds of it.
    double goldGoalIncomeSeconds = 600;
    double rewardIncomeSeconds = 300;

    // Throws CatalogueError naming the file and the entry.
    static std::shared_ptr<DailyTaskDB> FromJsonText(const std::string& text, const std::string& source);
    static std::shared_ptr<DailyTaskDB> LoadFromFile(const std::string& path);

    bool GenerateTodayTasks(User& user, const std::tm& now) override;

    static bool RenewalDue(const DailyTasksProgress& progress, const std::tm& now);
    // Seconds from `now` to the next local midnight after both `now` and the last renewal.
    static double SecondsToNextRenewal(const DailyTasksProgress& progress, const std::tm& now);
};
