#include "economy/OfflineClock.h"
#include "economy/OfflineRewardController.h"
#include "economy/OfflineTime.h"
#include "scenes/StartupHarness.h"

#include <gtest/gtest.h>

namespace {
std::string StoredExit(const StartupHarness& game)
{
    return UserJson::Read(game.Stored()).userProgress.OfflineEarning.lastGameExit;
}

// A game killed between two autosaves is paid on its next start from the last autosave, not from the
// exit before this run: every autosave carries the exit time.
TEST(OfflineStartup, TheMainSceneStartAndEveryAutosaveWriteTheExitTime)
{
    StartupHarness game;
    TimeZoneScope zone("UTC");
    SettableLocalTime device;
    const long long now = SettableLocalTime::Start();
    User player = ReturningPlayer(100);
    player.userProgress.OfflineEarning.lastGameExit = OfflineClock::Text(now - 3600);
    game.StoreRecord(player);

    game.Start();
    ASSERT_TRUE(game.StepToEndOfStartUp());
    ASSERT_TRUE(game.StepUntil([] { return MainSceneReady::IsSet(); }));
    EXPECT_EQ(StoredExit(game), OfflineClock::Text(now)) << "written with the credit";
    auto* panel = game.engine->FindObjectOfType<OfflineRewardController>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isEnabled) << "an hour away opens the panel";

    device.seconds = now + 300;
    const double started = game.Now();
    game.StepTo(started + Loader::kAutosaveSeconds + 1);
    EXPECT_EQ(StoredExit(game), OfflineClock::Text(now + 300));
}

// The first start of a day renews the daily list before the time away is paid: the offline coins count
// toward today's gold task, not toward yesterday's list just before it is thrown away.
TEST(OfflineStartup, OfflineCoinsOnTheFirstStartOfADayCountTowardTodaysGoldTask)
{
    StartupHarness game;
    TimeZoneScope zone("UTC");
    SettableLocalTime device;
    const long long now = SettableLocalTime::Start();
    User player = ReturningPlayer(100);
    player.userProgress.SpawnerCells.assign(1, SpawnerCell(0));
    player.userProgress.SpawnerCells[0].Mob = MobReference("SlimeThird");
    player.userProgress.OfflineEarning.lastGameExit = OfflineClock::Text(now - 3600);
    player.userProgress.OfflineEarning.maxCoinsAmount = 1e9;
    DailyTasksProgress& daily = player.userProgress.Tasks.DailyTasksProgress;
    daily.lastTasksUpdate = LocalDateTime::Format(LocalDateTime::FromSeconds(now - 86400));
    TaskInfo yesterdays;
    yesterdays.SetType(TASK_TYPE::COLLECT_GOLD);
    yesterdays.SetGoalCount(1);
    daily.Tasks = {yesterdays};
    game.StoreRecord(player);

    game.Start();
    ASSERT_TRUE(game.StepToEndOfStartUp());
    ASSERT_TRUE(game.StepUntil([] { return MainSceneReady::IsSet(); }));
    const double paid = RuntimeDB::localUser->currency.Coins.Value() - 100;
    ASSERT_GT(paid, 0) << "an hour away with a mob on a spawner pays";
    const DailyTasksProgress& today = RuntimeDB::localUser->userProgress.Tasks.DailyTasksProgress;
    EXPECT_EQ(today.lastTasksUpdate.substr(0, 10),
              LocalDateTime::Format(LocalDateTime::FromSeconds(now)).substr(0, 10));
    int goldTasks = 0;
    for (const TaskInfo& task : today.Tasks)
        if (task.Type() == TASK_TYPE::COLLECT_GOLD) {
            ++goldTasks;
            EXPECT_DOUBLE_EQ(task.ProgressCount(), paid);
        }
    EXPECT_GT(goldTasks, 0);
}
} // namespace
