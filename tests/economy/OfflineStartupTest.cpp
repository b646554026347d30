#include "economy/OfflineClock.h"
#include "economy/OfflineRewardController.h"
#include "economy/OfflineTime.h"
#include "scenes/StartupHarness.h"

#include "core/LargeNumber.h"
#include "platform/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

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

// Starts the stored game up to its main scene: the offline panel it shows, or null.
OfflineRewardController* StartToThePanel(StartupHarness& game)
{
    game.Start();
    if (!game.StepToEndOfStartUp() || !game.StepUntil([] { return MainSceneReady::IsSet(); })) return nullptr;
    return game.engine->FindObjectOfType<OfflineRewardController>();
}

// A returning player with one earning spawner.
User EarningPlayer()
{
    User player = ReturningPlayer(100);
    player.userProgress.SpawnerCells.assign(1, SpawnerCell(0));
    player.userProgress.SpawnerCells[0].Mob = MobReference("SlimeThird");
    return player;
}

// The first start of a day renews the daily list before the time away is paid: the offline coins count
// toward today's gold task, not toward yesterday's list just before it is thrown away.
TEST(OfflineStartup, OfflineCoinsOnTheFirstStartOfADayCountTowardTodaysGoldTask)
{
    StartupHarness game;
    TimeZoneScope zone("UTC");
    SettableLocalTime device;
    const long long now = SettableLocalTime::Start();
    User player = EarningPlayer();
    player.userProgress.OfflineEarning.lastGameExit = OfflineClock::Text(now - 3600);
    player.userProgress.OfflineEarning.maxCoinsAmount = 1e9;
    DailyTasksProgress& daily = player.userProgress.Tasks.DailyTasksProgress;
    daily.lastTasksUpdate = LocalDateTime::Format(LocalDateTime::FromSeconds(now - 86400));
    TaskInfo yesterdays;
    yesterdays.SetType(TASK_TYPE::COLLECT_GOLD);
    yesterdays.SetGoalCount(1);
    daily.Tasks = {yesterdays};
    game.StoreRecord(player);

    OfflineRewardController* panel = StartToThePanel(game);
    ASSERT_TRUE(panel && panel->isEnabled);
    ASSERT_TRUE(panel->CollectButton->Click());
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

struct PanelWords {
    const char* language;
    const char* away;
    const char* heldBack;
    const char* overCap; // then this line, {0} the coins that did not fit
};

class OfflinePanelWords : public ::testing::TestWithParam<PanelWords> {
protected:
    ~OfflinePanelWords() override { Application::SetSystemLanguage("English"); }
};

// Nine and a half hours away against a small cap: the panel says how long, what the reduced rate and
// the most time paid for held back, and how many coins did not fit.
TEST_P(OfflinePanelWords, ThePanelSaysHowLongAndWhatWasHeldBack)
{
    Application::SetSystemLanguage(GetParam().language);
    StartupHarness game;
    TimeZoneScope zone("UTC");
    SettableLocalTime device;
    const long long now = SettableLocalTime::Start();
    User player = EarningPlayer();
    player.userProgress.OfflineEarning.maxCoinsAmount = 1000;
    player.userProgress.OfflineEarning.lastGameExit = OfflineClock::Text(now - (9 * 3600 + 30 * 60));
    game.StoreRecord(player);

    OfflineRewardController* panel = StartToThePanel(game);
    ASSERT_TRUE(panel && panel->isEnabled);
    EXPECT_EQ(panel->AwayText->text, GetParam().away);
    // An hour in full and seven at 15%: 3600 + 3780 seconds of income, of which 1000 coins fit.
    const double rate = RuntimeDB::localUser->userProgress.Income.coinsPerSecond;
    ASSERT_GT(rate * 7380, 1000);
    std::string overCap = GetParam().overCap;
    overCap.replace(overCap.find("{0}"), 3, LargeNumber::ToString(rate * 7380 - 1000));
    EXPECT_EQ(panel->HeldBackText->text, GetParam().heldBack + overCap);
    EXPECT_EQ(panel->GetCoinsText->text, "1.00K");
    EXPECT_DOUBLE_EQ(RuntimeDB::localUser->currency.Coins.Value(), 100);
    // A tap beside the window collects too.
    ASSERT_TRUE(panel->backgroundCloseButton && panel->backgroundCloseButton->Click());
    EXPECT_DOUBLE_EQ(RuntimeDB::localUser->currency.Coins.Value(), 1100);
    EXPECT_FALSE(panel->isEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, OfflinePanelWords,
    ::testing::Values(PanelWords{"English", "You were away 9 h 30 min",
                                 "Paid in full for 1 h, then 15% for 7 h\nNot paid: 1 h 30 min past the 8 h limit\n",
                                 "Storage full: {0} coins did not fit"},
                      PanelWords{"Russian", "Тебя не было 9 ч 30 мин",
                                 "Полная оплата за 1 ч, затем 15% за 7 ч\nНе оплачено сверх 8 ч: 1 ч 30 мин\n",
                                 "Хранилище полно, не вошло монет: {0}"}),
    [](const auto& info) { return std::string(info.param.language); });
} // namespace
