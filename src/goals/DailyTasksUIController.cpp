/*
 * Runs the daily tasks screen: renews the list when a new day is due, shows it in reusable rows
 * and counts down to the next renewal. Awake renews, Start builds the rows and begins a repeating
 * check, and opening the screen renews and redraws at once. The user's saved list is the shared
 * state; the rows only mirror it, so SetTasks has to follow a renewal.
 */
#include "goals/DailyTasksUIController.h"

#include "core/RuntimeDB.h"
#include "core/records/User.h"
#include "goals/DailyRenewalClock.h"
#include "goals/DailyTaskDB.h"
#include "goals/DailyTaskUIController.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/LocalizationService.h"

#include <cmath>
#include <cstdio>

namespace {
std::vector<TaskInfo>* DailyList()
{
    return RuntimeDB::localUser ? &RuntimeDB::localUser->userProgress.Tasks.DailyTasksProgress.Tasks : nullptr;
}
} // namespace

void DailyTasksUIController::Awake()
{
    CanvasController::Awake();
    // Before anything starts: the main scene's start pays the time away into the list, which must be
    // today's already.
    RenewIfDue();
}

void DailyTasksUIController::Start()
{
    Init();
    StartTask(CheckRenewal());
}

Task DailyTasksUIController::CheckRenewal()
{
    for (;;) {
        ShowTimeToRenewal();
        co_await WaitRealtime(kRenewalCheckSeconds);
        // Rows are redrawn only after a renewal; the loop then returns to the countdown, which
        // reads the new date.
        if (RenewIfDue()) SetTasks();
    }
}

bool DailyTasksUIController::RenewIfDue()
{
    if (!database || !RuntimeDB::localUser) return false;
    if (!database->GenerateTodayTasks(*RuntimeDB::localUser, DailyRenewalClock::Now())) return false;
    // Noted only after a list was really generated, since this moves the anchor by which
    // DailyRenewalClock limits the device clock.
    DailyRenewalClock::Renewed();
    return true;
}

void DailyTasksUIController::ShowTimeToRenewal()
{
    if (!renewalText || !RuntimeDB::localUser) return;
    const double left = DailyTaskDB::SecondsToNextRenewal(RuntimeDB::localUser->userProgress.Tasks.DailyTasksProgress,
                                                          DailyRenewalClock::Now());
    // Rounded up, so zero shows only when no time is left: 3661.2 s becomes 3662 and reads
    // 01:01:02. Hours are not wrapped at 24.
    const long long seconds = std::isfinite(left) && left > 0 ? static_cast<long long>(std::ceil(left)) : 0;
    char clock[32];
    std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    renewalText->text = LocalizationService::GetTranslate(kRenewalKey) + " " + clock;
}

void DailyTasksUIController::Init()
{
    // Destroys the old row objects before the list is cleared, while they can still be reached
    // through it.
    for (const auto& row : rows)
        if (row) GameObject::Destroy(&row->gameObject());
    rows.clear();
    GenerateTasks();
}

void DailyTasksUIController::GenerateTasks()
{
    SetTasks();
    Generated = true;
}

void DailyTasksUIController::SetTasks()
{
    auto* tasks = DailyList();
    if (!tasks) return;
    // A renewal may bring more tasks than there are rows.
    while (rows.size() < tasks->size() && Task_pf && Content)
        rows.emplace_back(&Task_pf(*Content, static_cast<int>(rows.size())));
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        // Rows beyond the list are hidden, not destroyed, so a longer list can use them again.
        const bool used = i < tasks->size();
        rows[i]->gameObject().SetActive(used);
        if (!used) continue;
        // The claim listener finds its task by this number, so it must match the position drawn
        // here.
        rows[i]->row = static_cast<int>(i);
        rows[i]->Init((*tasks)[i], *this);
    }
}

void DailyTasksUIController::InitializeDailyTasksPanel()
{
    CanvasController::Open();
    // Renewal comes before the rows and the countdown, since both read the list and date it may
    // change.
    RenewIfDue();
    SetTasks();
    ShowTimeToRenewal();
}

void DailyTasksUIController::Open()
{
    InitializeDailyTasksPanel();
}
