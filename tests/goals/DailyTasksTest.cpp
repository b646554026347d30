/*
 * Checks the rules behind the daily tasks without building a scene: how play counts towards them,
 * how rewards reach the wallet, when the list is renewed and which clock is believed. The fixture
 * puts a fresh User into RuntimeDB and loads the task templates from the test assets; saves go to
 * the test game's preferences, where Stored reads them back. The renewal tests pass
 * GenerateTodayTasks an explicit time, so they do not hang on the device's clock. The last two
 * tests need no fixture, as they call static functions with all their input given.
 */
#include "core/FixedLocalTime.h"
#include "core/LocalDateTime.h"
#include "core/RuntimeDB.h"
#include "core/UserJson.h"
#include "core/records/User.h"
#include "economy/NetworkTimeManager.h"
#include "economy/OfflineClock.h"
#include "goals/DailyRenewalClock.h"
#include "goals/DailyTaskDB.h"
#include "platform/ScopedStatic.h"
#include "support/TestAssets.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {
// Takes only text that Parse accepts, because the result is dereferenced without a check.
std::tm At(const char* text)
{
    return *LocalDateTime::Parse(text);
}

// The reward is no coins and five gems unless a test changes it; the wallet test counts on those
// five.
TaskInfo Task(TASK_TYPE type, int goal, MobType family = MobType::None)
{
    TaskInfo task;
    task.SetType(type);
    task.SetGoalCount(goal);
    task.SetMobType(family);
    task.Reward().Currency().Coins.SetValue(0);
    task.Reward().Currency().Gems.SetValue(5);
    return task;
}

// A record in memory whose saves land in an in-memory store.
class DailyTasksTest : public ::testing::Test {
protected:
    DailyTasksTest()
    {
        // The reset comes before the assignments below so that it cannot undo them.
        ScopedStatics::ResetAll();
        RuntimeDB::localUser = std::make_unique<User>();
        RuntimeDB::savingAllowed = true;
        database = DailyTaskDB::LoadFromFile((TestAssets() / "daily_tasks.json").string());
    }
    // A destructor's body runs before the members are destroyed, so the statics are reset while
    // the clock and the game still exist.
    ~DailyTasksTest() override { ScopedStatics::ResetAll(); }
    static User& user() { return *RuntimeDB::localUser; }
    static DailyTasksProgress& daily() { return user().userProgress.Tasks.DailyTasksProgress; }
    // Gives an empty text when nothing is stored under the user's key.
    std::string Stored() { return game.prefs().GetString(RuntimeDB::kUserKey).value_or(""); }

    FixedLocalTime clock;
    TestGame game;
    std::shared_ptr<DailyTaskDB> database;
};

TEST_F(DailyTasksTest, HooksCountTowardsTheirTasksAndEachUpdateSaves)
{
    // Two spawn tasks that differ only in family, one gold task and one experience task, so a hook
    // can be seen to move its own task and leave others alone.
    daily().Tasks = {Task(TASK_TYPE::SPAWN_MOB, 3, MobType::Zombie), Task(TASK_TYPE::SPAWN_MOB, 3, MobType::Skeleton),
                     Task(TASK_TYPE::COLLECT_GOLD, 500), Task(TASK_TYPE::COLLECT__EXP, 10)};
    auto& tasks = user().userProgress.Tasks;
    tasks.SpawnMob(MobType::Zombie);
    EXPECT_EQ(daily().Tasks[0].ProgressCount(), 1);
    EXPECT_EQ(daily().Tasks[1].ProgressCount(), 0) << "another family";
    // Compares the stored text, read back, with the record in memory, which shows that the save
    // was made before the hook returned.
    EXPECT_EQ(UserJson::Read(Stored()).userProgress.Tasks, tasks) << "saved at once";

    tasks.CollectGold(350);
    tasks.CollectGold(350);
    // Progress is not cut off at the goal: twice 350 makes 700 of 500.
    EXPECT_EQ(daily().Tasks[2].ProgressCount(), 700);
    EXPECT_TRUE(daily().Tasks[2].IsComplete());
    EXPECT_FALSE(daily().Tasks[3].IsComplete()) << "gold is not experience";
    tasks.CollectExp(4.5);
    EXPECT_EQ(daily().Tasks[3].ProgressCount(), 4.5);

    // Payouts count without a save of their own: their coins wait for the autosave as well.
    const std::string stored = Stored();
    tasks.CollectGold(1, TaskSave::WithNextSave);
    EXPECT_EQ(daily().Tasks[2].ProgressCount(), 701);
    EXPECT_EQ(Stored(), stored);
}

TEST_F(DailyTasksTest, AGoalOfZeroIsDoneWithoutADivisionByZero)
{
    TaskInfo task = Task(TASK_TYPE::COLLECT_GOLD, 0);
    // For a goal of 0 the share is 1 instead of the result of 0 / 0, and an update by 0 is then
    // enough to complete the task.
    EXPECT_EQ(task.ProgressPercentage(), 1);
    task.UpdateProgress(0);
    EXPECT_TRUE(task.IsComplete());
    EXPECT_EQ(Task(TASK_TYPE::COLLECT_GOLD, 500).ProgressPercentage(), 0);
}

TEST_F(DailyTasksTest, ARewardIsAddedToTheWalletInPlaceSoItsReadOutsHear)
{
    user().currency.Coins.SetValue(100);
    user().currency.Gems.SetValue(2);
    int gemChanges = 0;
    // Registered before the reward is paid, so the change from 2 to 7 gems must reach it, and
    // exactly once.
    user().currency.Gems.OnValueChange([&] { ++gemChanges; });
    TaskInfo task = Task(TASK_TYPE::COLLECT_GOLD, 1);
    task.Reward().Currency().Coins.SetValue(40);
    // GetReward is given no user; the payment shows up in RuntimeDB's local user, as 100 + 40
    // coins and 2 + 5 gems.
    task.Reward().GetReward();
    EXPECT_EQ(user().currency.Coins.Value(), 140);
    EXPECT_EQ(user().currency.Gems.Value(), 7);
    EXPECT_EQ(gemChanges, 1) << "the gem read-out is told";
}

TEST_F(DailyTasksTest, ACopyHasARewardOfItsOwn)
{
    TaskInfo task = Task(TASK_TYPE::COLLECT_GOLD, 1);
    // Despite its name, ShallowCopy gives the copy a separate reward; with a shared one, claiming
    // the copy would mark the original as claimed too.
    TaskInfo copy = task.ShallowCopy();
    copy.Reward().SetIsClaimed(true);
    EXPECT_FALSE(task.Reward().IsClaimed());
    EXPECT_EQ(copy.GoalCount(), task.GoalCount());
}

TEST_F(DailyTasksTest, TheListIsRenewedWhenTheDatePassesAndNeverWhenTheClockWentBack)
{
    // The last renewal is on the same date as the call below, so the empty list is the one reason
    // to renew.
    daily().lastTasksUpdate = "2026-12-25 08:00:00";
    daily().Tasks.clear();
    ASSERT_TRUE(database->GenerateTodayTasks(user(), At("2026-12-25 09:00:00"))) << "an empty list is filled";
    ASSERT_EQ(daily().Tasks.size(), 3u);
    EXPECT_EQ(daily().Tasks[0].Type(), TASK_TYPE::SPAWN_MOB);
    EXPECT_EQ(daily().Tasks[0].MobType(), MobType::Slime) << "the family the spawner makes";
    EXPECT_EQ(daily().Tasks[1].Type(), TASK_TYPE::COLLECT_GOLD);
    EXPECT_EQ(daily().Tasks[2].Type(), TASK_TYPE::COLLECT__EXP);
    EXPECT_EQ(daily().lastTasksUpdate, "2026-12-25 09:00:00");
    EXPECT_EQ(UserJson::Read(Stored()).userProgress.Tasks.DailyTasksProgress, daily());

    daily().Tasks[1].UpdateProgress(10);
    const auto today = daily();
    struct Case {
        const char* now;
        bool renews;
    };
    // None of these times falls on a later date than the last renewal: one second before midnight,
    // the evening before, and almost two years earlier.
    for (const Case& c :
         {Case{"2026-12-25 23:59:59", false}, Case{"2026-12-24 23:00:00", false}, Case{"2025-01-01 00:00:00", false}})
        EXPECT_EQ(database->GenerateTodayTasks(user(), At(c.now)), c.renews) << c.now;
    EXPECT_EQ(daily(), today) << "a clock set back renews nothing and moves nothing";

    // Only 15 hours and one second have passed since the renewal at 09:00:00, but the date is a
    // later one, and the date decides.
    ASSERT_TRUE(database->GenerateTodayTasks(user(), At("2026-12-26 00:00:01"))) << "across midnight";
    EXPECT_EQ(daily().Tasks[1].ProgressCount(), 0);
    EXPECT_EQ(daily().lastTasksUpdate, "2026-12-26 00:00:01");
    EXPECT_FALSE(database->GenerateTodayTasks(user(), At("2026-12-26 10:00:00")));
}

TEST_F(DailyTasksTest, ADayBeforeTheCalendarStillPicksTemplates)
{
    // A local time just before 1970 (the first UTC second, west of Greenwich) has a negative day number.
    std::tm evening = At("1970-01-01 19:00:00");
    // tm counts years from 1900 and months from 0, so these fields mean 31 December 1969, with
    // 19:00:00 kept from the parsed text. That is day -1 counted from 1970, and a C++ remainder of
    // a negative number is negative or zero, so it cannot serve directly as an index into the
    // templates.
    evening.tm_year = 69;
    evening.tm_mon = 11;
    evening.tm_mday = 31;
    daily().Tasks.clear();
    ASSERT_TRUE(database->GenerateTodayTasks(user(), evening));
    EXPECT_EQ(daily().Tasks.size(), 3u);
}

TEST_F(DailyTasksTest, ADamagedRenewalDateStartsAFreshDay)
{
    // A date that cannot be read counts as a renewal that is due, so the list is replaced although
    // it is not empty.
    daily().lastTasksUpdate = "yesterday";
    daily().Tasks = {Task(TASK_TYPE::COLLECT_GOLD, 1)};
    EXPECT_TRUE(database->GenerateTodayTasks(user(), At("2026-12-25 09:00:00")));
    EXPECT_EQ(daily().lastTasksUpdate, "2026-12-25 09:00:00");
}

TEST_F(DailyTasksTest, GoldGoalsAndCoinRewardsFollowTheIncomeWithinTheSavedField)
{
    daily().Tasks.clear();
    user().userProgress.Income.coinsPerSecond = 50;
    ASSERT_TRUE(database->GenerateTodayTasks(user(), At("2026-12-25 09:00:00")));
    const TaskInfo& gold = daily().Tasks[1];
    // The goal is the income of that many seconds: if the setting were 600, an income of 50 would
    // give 30000.
    EXPECT_EQ(gold.GoalCount(), static_cast<int>(50 * database->goldGoalIncomeSeconds));

    // Emptying the list again lets the second call renew on the same date; with tasks in it the
    // call would return false.
    daily().Tasks.clear();
    // This income takes the goal far beyond an int, and converting such a double is undefined in
    // C++, so the goal must stop at the largest int. Coin rewards are doubles and keep their full
    // size.
    user().userProgress.Income.coinsPerSecond = 1e30;
    ASSERT_TRUE(database->GenerateTodayTasks(user(), At("2026-12-25 09:00:00")));
    EXPECT_EQ(daily().Tasks[1].GoalCount(), std::numeric_limits<int>::max());
    for (const TaskInfo& task : daily().Tasks) {
        const double coins = task.Reward().Currency().Coins.Value();
        // Tasks that pay no coins have nothing to scale with the income.
        if (coins > 0) {
            EXPECT_EQ(coins, std::floor(1e30 * database->rewardIncomeSeconds));
        }
    }
}

TEST_F(DailyTasksTest, TheTimeToRenewalRunsToTheNextMidnightAfterTheLastRenewal)
{
    daily().lastTasksUpdate = "2026-12-25 08:00:00";
    // From 21:30 to midnight is 2.5 hours. In the second case the clock is back at 23:00 on the
    // day before the renewal, so the wait is 1 hour to that midnight plus the 24 hours of 25
    // December.
    EXPECT_EQ(DailyTaskDB::SecondsToNextRenewal(daily(), At("2026-12-25 21:30:00")), 2.5 * 3600);
    EXPECT_EQ(DailyTaskDB::SecondsToNextRenewal(daily(), At("2026-12-24 23:00:00")), 25 * 3600)
        << "a clock set back waits for the day after the last renewal";
}

TEST_F(DailyTasksTest, TheNetworkClockIsUsedOnceItHasAnswered)
{
    EXPECT_EQ(LocalDateTime::Format(DailyRenewalClock::Now()), FixedLocalTime::kText);
    constexpr long long kUtc = 1906459200; // 2030-06-01 12:00:00 UTC
    // Hands in a network time directly; from here on Now gives this UTC time turned into local
    // time instead of the fixed device time.
    NetworkTimeManager::TimeHandler(kUtc);
    EXPECT_EQ(LocalDateTime::ToSeconds(DailyRenewalClock::Now()), OfflineClock::LocalFromUtc(kUtc));
}

TEST(DailyRenewalClockTest, TheDeviceClockIsBelievedOncePerRunThenOnlyAsFarAsRealTimeWent)
{
    constexpr long long kDay = 86400;
    const long long morning = LocalDateTime::ToSeconds(At("2026-12-25 09:00:00"));
    using Anchor = DailyRenewalClock::Anchor;
    struct Case {
        const char* name;
        // The reading's second value is true when the time comes from the network.
        OfflineClock::Reading now;
        double realtime;
        // Empty when the run has had no renewal yet; otherwise the time of the last one and the
        // realtime at which it happened.
        std::optional<Anchor> last;
        long long trusted;
    };
    // After a renewal the device's clock counts only up to the anchor's time plus the real time
    // gone by. In the second case realtime went from 10 to 70, so 60 seconds are added although
    // the clock reads a whole day more. In the third a full day went by, so one day is added and
    // not the three the clock shows. A clock behind that limit is taken as it reads, and so is the
    // network's.
    const Case cases[] = {
        {"FirstRenewalOfTheRun", {morning + 17 * kDay, false}, 5, std::nullopt, morning + 17 * kDay},
        {"ClockMovedOnAfterARenewal", {morning + 2 * kDay, false}, 70, Anchor{morning + kDay, 10}, morning + kDay + 60},
        {"ADayReallyPassed",
         {morning + kDay + 3 * kDay, false},
         10 + kDay,
         Anchor{morning + kDay, 10},
         morning + 2 * kDay},
        {"ClockSetBack", {morning - kDay, false}, 70, Anchor{morning, 10}, morning - kDay},
        {"NetworkClockAsItReads", {morning + 3 * kDay, true}, 70, Anchor{morning, 10}, morning + 3 * kDay},
    };
    for (const Case& c : cases) EXPECT_EQ(DailyRenewalClock::Trusted(c.now, c.realtime, c.last), c.trusted) << c.name;
}

TEST(DailyTaskDBTest, BadTemplatesAreRefusedWithTheirPlace)
{
    const std::string head = R"({"type": "DAILY", "goldGoalIncomeSeconds": 1, "rewardIncomeSeconds": 1, "tasks": [)";
    const std::string good =
        R"("name": "n", "description": "d", "icon": "coin", "rewardIcon": "gem", "rewardCoins": 0, "rewardGems": 1)";
    // Each entry has a single fault: a spawn task without a family, a goal of 0, or an unknown
    // type. The shared rest is valid, so the refusal must come from that fault.
    for (const std::string& entry : {R"({"type": "SPAWN_MOB", "goalCount": 5, "mobType": "None", )" + good + "}",
                                     R"({"type": "COLLECT_GOLD", "goalCount": 0, "mobType": "None", )" + good + "}",
                                     R"({"type": "FLY", "goalCount": 5, "mobType": "None", )" + good + "}"}) {
        try {
            DailyTaskDB::FromJsonText(head + entry + "]}", "tasks");
            // Reached only if nothing was thrown, so an accepted entry fails the test.
            ADD_FAILURE() << entry;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find("tasks[0]"), std::string::npos) << error.what();
        }
    }
}
} // namespace
