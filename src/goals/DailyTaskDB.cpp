/*
 * Reads the daily task templates from JSON and builds each day's list for a user from them.
 * GenerateTodayTasks asks RenewalDue first, then fills the slots by kind, picks a template by day
 * number, scales goals and rewards to income, and saves. Days are counted in local seconds divided
 * by 86400, so renewal and countdown share the same midnight. The user's lastTasksUpdate ties them
 * together: it decides when the next list is due.
 */
#include "goals/DailyTaskDB.h"

#include "core/Catalogue.h"
#include "core/CatalogueReader.h"
#include "core/LocalDateTime.h"
#include "core/RuntimeDB.h"
#include "core/records/User.h"
#include "core/registry/FamilyRegistry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kDay = 86400;

double Seconds(const std::tm& t)
{
    return static_cast<double>(LocalDateTime::ToSeconds(t));
}

long long DayNumber(const std::tm& t)
{
    const long long seconds = LocalDateTime::ToSeconds(t);
    // Rounds down for negative seconds as well, where plain division would round towards zero: -1
    // gives day -1, not day 0, and -86401 gives day -2.
    return seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
}

int ClampGoal(double goal)
{
    constexpr double kMax = std::numeric_limits<int>::max();
    // Written as a negated test so that NaN ends here too.
    if (!(goal > 0)) return 0;
    // The limit is checked before the cast, because converting a double too large for int is
    // undefined. Fractions round up: 1234.2 becomes 1235.
    return goal >= kMax ? std::numeric_limits<int>::max() : static_cast<int>(std::ceil(goal));
}

double FiniteIncome(const User& user)
{
    const double income = user.userProgress.Income.coinsPerSecond;
    return std::isfinite(income) && income > 0 ? income : 0;
}
} // namespace

std::shared_ptr<DailyTaskDB> DailyTaskDB::FromJsonText(const std::string& text, const std::string& source)
{
    CatalogueReader reader(source);
    const auto root = reader.Parse(text);
    auto database = std::make_shared<DailyTaskDB>();
    database->type = reader.Enum<TASKS_TYPE>(root, "type", "top level");
    database->goldGoalIncomeSeconds = reader.NonNegative(root, "goldGoalIncomeSeconds", "top level");
    database->rewardIncomeSeconds = reader.NonNegative(root, "rewardIncomeSeconds", "top level");
    const auto& list = reader.Array(root, "tasks", "top level");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string entry = "tasks[" + std::to_string(i) + "]";
        TaskInfo task;
        task.SetType(reader.Enum<TASK_TYPE>(list[i], "type", entry));
        task.SetName(reader.Text(list[i], "name", entry));
        task.SetDescription(reader.Text(list[i], "description", entry));
        const int goal = reader.Int(list[i], "goalCount", entry);
        // A goal of zero would be complete from the start, so the catalogue is refused.
        if (goal <= 0) reader.Fail(entry, "\"goalCount\" must be above 0");
        task.SetGoalCount(goal);
        task.SetIcon(reader.Text(list[i], "icon", entry));
        task.SetMobType(reader.Enum<MobType>(list[i], "mobType", entry));
        // Spawn templates are chosen by family, so one without a family could not be matched to
        // the player.
        if (task.Type() == TASK_TYPE::SPAWN_MOB && task.MobType() == MobType::None)
            reader.Fail(entry, "a spawn task needs a \"mobType\"");
        Reward reward;
        reward.SetIcon(reader.Text(list[i], "rewardIcon", entry));
        reward.Currency().Coins.SetValue(reader.NonNegative(list[i], "rewardCoins", entry));
        reward.Currency().Gems.SetValue(reader.NonNegative(list[i], "rewardGems", entry));
        task.SetReward(std::move(reward));
        database->tasks.push_back(std::move(task));
    }
    return database;
}

std::shared_ptr<DailyTaskDB> DailyTaskDB::LoadFromFile(const std::string& path)
{
    return FromJsonText(ReadCatalogueFile(path), path);
}

bool DailyTaskDB::RenewalDue(const DailyTasksProgress& progress, const std::tm& now)
{
    const std::optional<std::tm> last = LocalDateTime::Parse(progress.lastTasksUpdate);
    if (!last) return true; // a damaged date: start a fresh day
    // Whole days are compared, not elapsed hours: a list made at 23:59 is due again a minute
    // later, at midnight.
    return progress.Tasks.empty() || DayNumber(now) > DayNumber(*last);
}

double DailyTaskDB::SecondsToNextRenewal(const DailyTasksProgress& progress, const std::tm& now)
{
    long long day = DayNumber(now);
    if (const std::optional<std::tm> last = LocalDateTime::Parse(progress.lastTasksUpdate))
        day = std::max(day, DayNumber(*last));
    // At 01:00 on day 10, with the last renewal on day 10, this gives 82800 s. Had the last
    // renewal been on day 12, it would count to the start of day 13: 255600 s.
    return static_cast<double>(day + 1) * kDay - Seconds(now);
}

bool DailyTaskDB::GenerateTodayTasks(User& user, const std::tm& now)
{
    DailyTasksProgress& progress = user.userProgress.Tasks.DailyTasksProgress;
    if (!RenewalDue(progress, now)) return false;
    // The family is the first registry row whose name begins the current mob's id; Slime stands in
    // when none does.
    const MobType family = [&] {
        const std::string& id = user.userProgress.CurrentMob._id;
        for (const FamilyRow& row : FamilyRegistry::Rows())
            if (id.starts_with(row.name)) return row.value;
        return MobType::Slime;
    }();
    const double income = FiniteIncome(user);
    const long long day = DayNumber(now);

    std::vector<TaskInfo> today;
    static constexpr TASK_TYPE kOrder[] = {TASK_TYPE::SPAWN_MOB, TASK_TYPE::COLLECT_GOLD, TASK_TYPE::COLLECT__EXP};
    const int count = std::max(0, progress.MaxDailytaskCount);
    for (int slot = 0; slot < count; ++slot) {
        // Slots go round the three kinds: slots 0, 1 and 2 are spawn, gold and experience, and
        // slot 3 is spawn again with slot / 3 = 1.
        const TASK_TYPE kind = kOrder[slot % 3];
        std::vector<const TaskInfo*> choice;
        for (const TaskInfo& task : tasks)
            if (task.Type() == kind && (kind != TASK_TYPE::SPAWN_MOB || task.MobType() == family))
                choice.push_back(&task);
        // With no template for the player's family, any spawn template will do, as its family is
        // overwritten below.
        if (choice.empty() && kind == TASK_TYPE::SPAWN_MOB)
            for (const TaskInfo& task : tasks)
                if (task.Type() == kind) choice.push_back(&task);
        // A kind without templates leaves its slot out, so the list can be shorter than count.
        if (choice.empty()) continue;
        // A different template each day, and a different one for a second task of a kind.
        const long long size = static_cast<long long>(choice.size());
        // With 4 templates, day 20000 gives index 0 for slot 0 and 1 for slot 3. Day -1 gives 3:
        // the remainder is -1, and adding size before the second remainder makes it a valid index.
        const long long pick = ((day + slot / 3) % size + size) % size; // a day before 1970 too
        TaskInfo task = choice[static_cast<size_t>(pick)]->ShallowCopy();
        // Needed after the fallback above, where the template may name another family.
        if (kind == TASK_TYPE::SPAWN_MOB) task.SetMobType(family);
        if (kind == TASK_TYPE::COLLECT_GOLD)
            task.SetGoalCount(ClampGoal(std::max<double>(task.GoalCount(), income * goldGoalIncomeSeconds)));
        auto& coins = task.Reward().Currency().Coins;
        // Only a task that already pays coins is raised, so a gems-only reward stays that way. At
        // 2.5 coins a second and 300 seconds the floor is 750.
        if (coins.Value() > 0) coins.SetValue(std::max(coins.Value(), std::floor(income * rewardIncomeSeconds)));
        today.push_back(std::move(task));
    }
    // Replaces the whole list, so unfinished tasks and unclaimed rewards of the last one are gone.
    progress.Tasks = std::move(today);
    const std::optional<std::tm> last = LocalDateTime::Parse(progress.lastTasksUpdate);
    // An empty list can be refilled while the clock is behind the last renewal; the later date is
    // then kept.
    if (!last || Seconds(now) > Seconds(*last)) progress.lastTasksUpdate = LocalDateTime::Format(now);
    RuntimeDB::SaveUser();
    return true;
}
