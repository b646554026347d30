/*
 * Drives the daily tasks panel inside the main room: row texts, claiming, the badge on the tasks
 * button, renewal at midnight, and the play that counts towards tasks. Begin puts a task list into
 * the player's record before the scene starts and then looks up the panel's controller. The tests
 * act through clicks, drags or direct changes to the record, and read back the rows, the wallet
 * and the stored save. After replacing the record's list by hand, a test calls SetTasks so that
 * the rows follow.
 */
#include "board/IncomePayout.h"
#include "core/FixedLocalTime.h"
#include "economy/OfflineRewardController.h"
#include "goals/DailyTaskDB.h"
#include "goals/DailyTaskUIController.h"
#include "goals/DailyTasksUIController.h"
#include "goals/GoalsFixture.h"
#include "platform/ui/Text.h"
#include "scenes/rooms/MainRoomBuilder.h"
#include "scenes/templates/DailyTasksPanelTemplate.h"
#include "scenes/templates/OfflineRewardPanelTemplate.h"

namespace {
// Progress goes in through UpdateProgress after the goal is set, so completion comes from the two
// numbers: 700 of 500 is done, 120 of 300 is not.
TaskInfo Task(TASK_TYPE type, int goal, double progress, double coins, double gems, MobType family = MobType::None)
{
    TaskInfo task;
    task.SetType(type);
    task.SetName("task_gold_name");
    task.SetDescription("task_gold_description");
    task.SetGoalCount(goal);
    task.SetMobType(family);
    task.Reward().Currency().Coins.SetValue(coins);
    task.Reward().Currency().Gems.SetValue(gems);
    task.UpdateProgress(progress, TaskSave::WithNextSave);
    return task;
}

class DailyTasksScreenTest : public GoalsTest {
protected:
    // Today's list (renewed on the fixed day of the test clock, so it stays).
    void Begin(std::vector<TaskInfo> tasks, std::vector<std::string> board = {"", ""})
    {
        User player = BoardPlayer(std::move(board));
        player.userProgress.Tasks.DailyTasksProgress.Tasks = std::move(tasks);
        // A failed ASSERT leaves just the function it stands in, so the wrapper is needed to stop
        // here as well. Tests wrap Begin in the same way, or they would go on with a null screen.
        ASSERT_NO_FATAL_FAILURE(Start(std::move(player)));
        screen = Component<DailyTasksUIController>(DailyTasksPanelTemplate::kName);
        ASSERT_TRUE(screen);
    }
    // A row that does not exist makes at throw; a negative number turns into a huge index and
    // throws too.
    DailyTaskUIController& Row(int row) { return *screen->rows.at(static_cast<size_t>(row)); }
    static bool Shown(const Ref<Button>& button) { return button->gameObject().activeSelf(); }
    static std::vector<TaskInfo>& Daily() { return progress().Tasks.DailyTasksProgress.Tasks; }

    DailyTasksUIController* screen = nullptr;
};

TEST_F(DailyTasksScreenTest, RowsShowProgressAndRewardsAndAClaimPaysOnce)
{
    ASSERT_NO_FATAL_FAILURE(
        Begin({Task(TASK_TYPE::COLLECT_GOLD, 500, 700, 0, 5), Task(TASK_TYPE::COLLECT__EXP, 300, 120, 250, 0)}));
    g().Click(MainRoomBuilder::kDailyTasksButtonName);
    g().Step(30);
    ASSERT_EQ(screen->rows.size(), 2u);
    // The text stops at the goal: 700 collected of 500 reads 500/500, with the bar full.
    EXPECT_EQ(Row(0).ProgressText->text, "500/500");
    EXPECT_EQ(Row(0).ProgressBar->normalizedValue(), 1);
    EXPECT_EQ(Row(0).RewardText->text, "5") << "no coins: the gems";
    EXPECT_EQ(Row(1).RewardText->text, "250");
    EXPECT_EQ(Row(1).ProgressText->text, "120/300");
    EXPECT_TRUE(Shown(Row(0).ClaimRewardButton));
    EXPECT_FALSE(Shown(Row(1).ClaimRewardButton)) << "not done yet";
    EXPECT_EQ(Row(0).TaskDescriptionText->text, "task_gold_description") << "no table in this scene";

    const double gems = Gems();
    g().Click("ClaimRewardButton:0");
    EXPECT_EQ(Gems(), gems + 5);
    EXPECT_TRUE(Daily()[0].Reward().IsClaimed());
    EXPECT_FALSE(Shown(Row(0).ClaimRewardButton));
    EXPECT_TRUE(Row(0).RewardClaimedImager->gameObject().activeSelf());
    EXPECT_TRUE(SavedNow(Stored()));

    // Refreshed twice, claimed again by hand: still paid once.
    screen->SetTasks();
    screen->SetTasks();
    EXPECT_FALSE(Shown(Row(0).ClaimRewardButton));
    // These calls go past the hidden buttons. Row 0 is already claimed and row 1 stands at 120 of
    // 300, so neither may pay: the gems stay 5 up, and the coins stay at 1000 instead of reaching
    // 1250.
    Row(0).ClaimReward(Daily()[0]);
    Row(1).ClaimReward(Daily()[1]);
    EXPECT_EQ(Gems(), gems + 5);
    EXPECT_EQ(user().currency.Coins.Value(), 1000) << "an unfinished task pays nothing";
}

// The tasks button wears the achievements button's "!" while a finished task's reward waits.
TEST_F(DailyTasksScreenTest, TheButtonsBadgeShowsWhileARewardWaits)
{
    ASSERT_NO_FATAL_FAILURE(Begin({Task(TASK_TYPE::COLLECT__EXP, 300, 120, 250, 0)}));
    auto badge = [this] { return g().Find("DailyTasksBadge")->activeSelf(); };
    g().Step();
    EXPECT_FALSE(badge()) << "not done yet";
    // Sets completion directly while the progress stays at 120 of 300, so the badge has to follow
    // the completion flag and not the count.
    Daily()[0].SetIsComplete(true);
    g().Step();
    EXPECT_TRUE(badge());
    g().Click(MainRoomBuilder::kDailyTasksButtonName);
    g().Step(30);
    g().Click("ClaimRewardButton:0");
    g().Step();
    EXPECT_FALSE(badge()) << "claimed";
}

TEST_F(DailyTasksScreenTest, ARowShowingAClaimedTaskShowsTheNextTaskAfresh)
{
    ASSERT_NO_FATAL_FAILURE(Begin({Task(TASK_TYPE::COLLECT_GOLD, 10, 10, 0, 1)}));
    // Row 0 first shows a claimed task and then a finished, unclaimed one, so SetTasks must take
    // the claimed mark away again and bring the button back, not just add to what the row showed
    // before.
    Daily()[0].Reward().SetIsClaimed(true);
    screen->SetTasks();
    ASSERT_TRUE(Row(0).RewardClaimedImager->gameObject().activeSelf());

    Daily() = {Task(TASK_TYPE::COLLECT_GOLD, 10, 10, 0, 2), Task(TASK_TYPE::COLLECT__EXP, 10, 0, 0, 1)};
    screen->SetTasks();
    ASSERT_EQ(screen->rows.size(), 2u) << "a longer list gets its rows";
    EXPECT_FALSE(Row(0).RewardClaimedImager->gameObject().activeSelf());
    EXPECT_TRUE(Shown(Row(0).ClaimRewardButton));
    EXPECT_FALSE(Row(1).RewardClaimedImager->gameObject().activeSelf());
}

TEST_F(DailyTasksScreenTest, TheListRenewsItselfAtMidnightAndShowsTheTimeLeft)
{
    ASSERT_NO_FATAL_FAILURE(Begin({Task(TASK_TYPE::COLLECT_GOLD, 10, 10, 0, 1)}));
    // With the last renewal at the fixed clock's own time, no day has passed and the list stays.
    // The 06:54:18 left until midnight corresponds to a clock standing at 17:05:42.
    progress().Tasks.DailyTasksProgress.lastTasksUpdate = FixedLocalTime::kText;
    g().Click(MainRoomBuilder::kDailyTasksButtonName);
    g().Step(30);
    EXPECT_EQ(screen->renewalText->text, "daily_tasks_renewal 06:54:18");

    // The device's clock passes midnight.
    const std::tm tomorrow = *LocalDateTime::Parse("2024-03-10 00:00:05");
    // SetSource hands back the source it replaces, which is restored after the step so that later
    // reads see the fixed clock again.
    auto previous = LocalDateTime::SetSource([tomorrow] { return tomorrow; });
    // A tenth of a second more than the check interval makes sure that a check falls within the
    // step.
    g().StepSeconds(DailyTasksUIController::kRenewalCheckSeconds + 0.1);
    LocalDateTime::SetSource(std::move(previous));
    // One task has become three, so Row(2) can be read only if the rows were extended too.
    ASSERT_EQ(Daily().size(), 3u);
    EXPECT_EQ(Row(2).TaskNameText->text, "task_exp_name") << "the rows follow the new list";
    EXPECT_EQ(progress().Tasks.DailyTasksProgress.lastTasksUpdate, "2024-03-10 00:00:05");

    // Moved on another day in the same run: no day has really passed since the renewal.
    Daily()[0].UpdateProgress(1, TaskSave::WithNextSave);
    // The progress just added tells a kept list from a renewed one, whose tasks start at 0.
    const std::vector<TaskInfo> today = Daily();
    const std::tm dayAfter = *LocalDateTime::Parse("2024-03-11 00:00:05");
    previous = LocalDateTime::SetSource([dayAfter] { return dayAfter; });
    g().StepSeconds(DailyTasksUIController::kRenewalCheckSeconds + 0.1);
    LocalDateTime::SetSource(std::move(previous));
    EXPECT_EQ(Daily(), today) << "the progress of the day stays";
    EXPECT_EQ(progress().Tasks.DailyTasksProgress.lastTasksUpdate, "2024-03-10 00:00:05");
}

TEST_F(DailyTasksScreenTest, SpawnsPayoutsSalesAndExperienceCount)
{
    ASSERT_NO_FATAL_FAILURE(
        Begin({Task(TASK_TYPE::SPAWN_MOB, 5, 0, 0, 1, MobType::Slime), Task(TASK_TYPE::COLLECT_GOLD, 10000, 0, 0, 1),
               Task(TASK_TYPE::COLLECT__EXP, 10000, 0, 0, 1)},
              {"", "SlimeSecond"}));
    g().Click("SpawnButton");
    EXPECT_EQ(Daily()[0].ProgressCount(), 1);
    // The click that counts as a spawn also counts as experience, at half of the bought mob's
    // MobExperience.
    EXPECT_EQ(Daily()[2].ProgressCount(), catalogue->GetMobByID("SlimeFirst")->MobExperience / 2);
    EXPECT_EQ(Daily()[1].ProgressCount(), 0) << "buying is no income";

    const double coins = user().currency.Coins.Value();
    Drag("mob:1", "sell");
    // The price is measured from the wallet, so the test does not depend on what the catalogue
    // asks for a mob.
    const double sale = user().currency.Coins.Value() - coins;
    // With a sale of 0 the next check would pass even if sales did not count.
    ASSERT_GT(sale, 0);
    EXPECT_DOUBLE_EQ(Daily()[1].ProgressCount(), sale);

    progress().Income.coinsPerSecond = 7;
    IncomePayout::PayOnce(user());
    EXPECT_DOUBLE_EQ(Daily()[1].ProgressCount(), sale + 7);

    auto* offline = Component<OfflineRewardController>(OfflineRewardPanelTemplate::kName);
    ASSERT_TRUE(offline);
    // Hands over 100 coins and 2 gems; the gold task moves from sale + 7 to sale + 107.
    offline->Collect(100, 2);
    EXPECT_DOUBLE_EQ(Daily()[1].ProgressCount(), sale + 107) << "the offline coins, not the gems";
    EXPECT_TRUE(SavedNow(Stored()));

    // A task's reward is no income.
    Daily()[1].UpdateProgress(1e6);
    // The extra million is past the goal of 10000, so the task is complete when it is claimed, and
    // the count must stay exactly where that update left it.
    Row(1).ClaimReward(Daily()[1]);
    EXPECT_DOUBLE_EQ(Daily()[1].ProgressCount(), sale + 107 + 1e6);
}
} // namespace
